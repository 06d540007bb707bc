#pragma once
// Runtime permissions on a desktop: there is nobody to ask, so every request is answered at once,
// granted, or refused when the program was started to try the refusal path (--deny-permissions).

#include "platform/permissions.h"

#include <set>

namespace platform::desktop {

class DesktopPermissions : public Permissions {
public:
    enum class Answer { Grant, Deny };
    explicit DesktopPermissions(Answer answer) : m_answer(answer) {}

    bool has(Permission permission) const override { return m_granted.count(permission) > 0; }
    void request(std::vector<Permission> permissions, std::function<void(Permission, PermissionAnswer)> onResult) override
    {
        for (Permission p : permissions) {
            if (m_answer == Answer::Grant)
                m_granted.insert(p);
            if (onResult)
                onResult(p, m_answer == Answer::Grant ? PermissionAnswer::Granted : PermissionAnswer::Denied);
        }
    }

private:
    Answer m_answer;
    std::set<Permission> m_granted;
};

} // namespace platform::desktop
