// The switching-supply module's main window `开关Kovarel`: a menu bar whose items
// open the calculator windows, and "退出", which leads back to a fresh start window.

#include "common/window_registry.h"
#include "common/window_steps.h"

namespace kovarel {

namespace {

// Each item of a menu: its name (also its caption) and the window it shows.
struct Item {
    const char* name;
    const char* window;
};
struct Menu {
    const char* name;
    std::vector<Item> items;
};

// The bar from left to right. "差模扼流圈" opens `gongm` and "共模扼流圈" `chamo`:
// the window names look swapped, their captions are the right ones.
const std::vector<Menu>& menus() {
    static const std::vector<Menu> bar = {
        {"变压器设计",
         {{"反激电源", "反激变压器"}, {"正激电源", "正激变压器"}, {"半桥电源", "半桥变压器"},
          {"全桥电源", "全桥变压器"}, {"驱动变压器", "qudongbyq"}}},
        {"电感设计", {{"PFC电感", "P"}, {"输出电感", "lout"}, {"电感圈数计算", "diangq"}, {"电感气隙计算", "lg"}}},
        {"电容设计", {{"输入电容", "cin"}, {"输出电容", "cout"}}},
        {"环路控制", {{"电流型控制环路", "huanlu"}}},
        {"导线计算", {{"铜线计算", "daoxian"}, {"铜带计算", "tongdai"}}},
        {"电阻计算",
         {{"铜线电阻", "tx"}, {"铜带电阻", "td"}, {"TL431计算", "TL431"}, {"集肤效应计算", "jfxyjs"},
          {"吸收回路计算", "xshljs"}}},
        {"EMI设计", {{"差模扼流圈", "gongm"}, {"共模扼流圈", "chamo"}}},
    };
    return bar;
}
const Item kHeatsink{"散热器", "srqwsjs"};  // a command of the bar itself

// Every entry that opens a calculator window, wherever it stands on the bar.
std::vector<Item> windowItems() {
    std::vector<Item> items;
    for (const Menu& menu : menus()) items.insert(items.end(), menu.items.begin(), menu.items.end());
    items.push_back(kHeatsink);
    return items;
}

WindowKind mainMenuWindow() {
    WindowKind kind;
    kind.spec = {.name = std::string(kMainMenuWindow), .caption = "开关Kovarel专业版 ", .clientWidth = 521,
                 .clientHeight = 452};
    for (const Menu& menu : menus()) {
        MenuSpec spec{menu.name, menu.name, {}};
        for (const Item& item : menu.items) spec.items.push_back({item.name, item.name});
        kind.spec.menus.push_back(std::move(spec));
    }
    kind.spec.menus.push_back({kHeatsink.name, kHeatsink.name, {}});
    for (const Item& item : windowItems())
        kind.clicks.emplace(item.name, showing(item.window));
    // Leaving the module closes the start window and shows it again, so that it
    // comes back created anew with no module chosen. Calculator windows stay open.
    const Handler leaveModule =
        taking({close(kMainMenuWindow), close("ks"), close("gs431"), close("环路公式"), show("ks")});
    kind.spec.menus.push_back({"退出", "退出", {}});
    kind.clicks.emplace("退出", leaveModule);
    // Closing the window by its box leaves the module the same way, rather than
    // stranding the user with only hidden windows.
    kind.closeBox = leaveModule;
    return kind;
}

const WindowKindRegistration registration{mainMenuWindow()};

}  // namespace

}  // namespace kovarel
