#pragma once
// Runtime permissions: whether the user granted one, and asking for several at once.

#include <functional>
#include <vector>

namespace platform {

enum class Permission { CoarseLocation, FineLocation, BluetoothScan, BluetoothAdvertise, BluetoothConnect };
enum class PermissionAnswer { Granted, Denied };

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool has(Permission permission) const = 0;
    // Asks for all of `permissions` in one request; `onResult` is called on the main thread once per
    // permission with the user's answer.
    virtual void request(std::vector<Permission> permissions,
                         std::function<void(Permission, PermissionAnswer)> onResult) = 0;
};

} // namespace platform
