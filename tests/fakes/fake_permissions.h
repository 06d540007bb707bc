#pragma once
// Runtime permissions that record every request and answer from a script: each permission gets the
// answer set for it (granted by default), at once.

#include "platform/permissions.h"

#include <map>
#include <set>
#include <vector>

namespace fakes {

class FakePermissions : public platform::Permissions {
public:
    bool has(platform::Permission p) const override { return granted.count(p) > 0; }
    void request(std::vector<platform::Permission> permissions,
                 std::function<void(platform::Permission, platform::PermissionAnswer)> onResult) override
    {
        requests.push_back(permissions);
        for (platform::Permission p : permissions) {
            const auto a = answers.count(p) ? answers.at(p) : platform::PermissionAnswer::Granted;
            if (a == platform::PermissionAnswer::Granted)
                granted.insert(p);
            if (onResult)
                onResult(p, a);
        }
    }

    std::set<platform::Permission> granted;
    std::map<platform::Permission, platform::PermissionAnswer> answers;
    std::vector<std::vector<platform::Permission>> requests;
};

} // namespace fakes
