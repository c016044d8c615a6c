#pragma once

namespace Engine {

/// Lets the permissions of files apply to this thread while it lives, also to a superuser, who otherwise reads and
/// writes whatever they say. Only this thread is affected: the engine runs on it.
class ObeyingPermissions {
public:
    ObeyingPermissions();
    ~ObeyingPermissions();
    ObeyingPermissions(const ObeyingPermissions&) = delete;
    ObeyingPermissions& operator=(const ObeyingPermissions&) = delete;

private:
    unsigned effective = 0;
};

} // namespace Engine
