#include "common/window_kind.h"

#include <memory>

#include "common/command_names.h"
#include "common/window.h"
#include "common/window_registry.h"

namespace kovarel {

namespace {

// Built on first use, since a registration in another source file may run before this file's
// statics are initialised.
std::map<std::string, std::unique_ptr<WindowKind>, std::less<>>& catalogue() {
    static std::map<std::string, std::unique_ptr<WindowKind>, std::less<>> kinds;
    return kinds;
}

// Collects all names before giving any, so names further down the list count as taken too.
void nameCalculateButtons(WindowSpec& spec) {
    std::vector<std::string> used;
    for (const ControlSpec& control : spec.controls) used.push_back(control.name);
    for (ControlSpec& control : spec.controls) {
        if (control.kind == ControlKind::Button && control.name.empty()) {
            control.name = lowestFreeCommandName(used);
            used.push_back(control.name);
        }
    }
}

}  // namespace

const WindowKind* findWindowKind(std::string_view name) {
    auto found = catalogue().find(name);
    return found == catalogue().end() ? nullptr : found->second.get();
}

std::vector<const WindowKind*> allWindowKinds() {
    std::vector<const WindowKind*> kinds;
    for (const auto& [name, kind] : catalogue()) kinds.push_back(kind.get());
    return kinds;
}

WindowKindRegistration::WindowKindRegistration(WindowKind kind) {
    nameCalculateButtons(kind.spec);
    std::string name = kind.spec.name;
    // A second registration of the same name replaces the first kind and invalidates pointers to
    // it.
    catalogue().insert_or_assign(std::move(name), std::make_unique<WindowKind>(std::move(kind)));
}

}  // namespace kovarel
