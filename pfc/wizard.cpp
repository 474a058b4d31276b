#include "pfc/wizard.h"

#include <QtGlobal>
#include <algorithm>

#include "common/window.h"
#include "common/window_registry.h"

namespace kovarel::pfc {

namespace {

const WizardPage& pageNamed(const std::string& name) {
    const auto& pages = wizardPages();
    auto found = std::find_if(pages.begin(), pages.end(), [&](const WizardPage& page) { return page.name == name; });
    if (found == pages.end()) qFatal("no wizard page %s", name.c_str());
    return *found;
}

std::vector<CarriedField> carriedInto(const std::string& page) {
    std::vector<CarriedField> fields;
    for (const CarriedField& field : carriedFields())
        if (field.page == page) fields.push_back(field);
    return fields;
}

// Each carried field is a field of its page's own description; the table says
// where its text comes from and whether the user may change it.
void markCarried(std::vector<ControlSpec>& controls, const CarriedField& carried) {
    auto found = std::find_if(controls.begin(), controls.end(),
                              [&](const ControlSpec& control) { return control.name == carried.field; });
    if (found == controls.end() || found->kind != ControlKind::NumberField)
        qFatal("page %s has no field %s to carry into", carried.page.c_str(), carried.field.c_str());
    found->role = Role::Carried;
    found->enabled = carried.editable;
}

}  // namespace

// Forward keeps the page it leaves, hidden with everything entered there; back
// destroys it, so that the pages in between are created anew, with fresh
// copies, when the user moves forward again. Page 1 is the exception: its back
// button only hides it. The order of the steps within a Click is the design's.
const std::vector<WizardPage>& wizardPages() {
    static const std::vector<WizardPage> pages = {
        {"gl", "功率元件",
         {"Command2", "上一步", {show("PFC"), hide("gl")}},
         {"Command1", "下一步", {hide("gl"), show("xldz")}}},
        {"xldz", "限流电阻",
         {"Command3", "上一步", {show("gl"), close("xldz")}},
         {"Command2", "下一步", {hide("xldz"), show("XL")}}},
        {"XL", "限流设置 ",
         {"Command3", "上一步 ", {close("XL"), show("xldz")}},
         {"Command2", "下一步", {hide("XL"), show("qkcf")}}},
        {"qkcf", "前馈乘方",
         {"Command3", "上一步", {close("qkcf"), show("XL")}},
         {"Command2", "下一步", {hide("qkcf"), show("qkcfq")}}},
        {"qkcfq", "前馈乘法器",
         {"Command3", "上一步", {show("qkcf"), close("qkcfq")}},
         {"Command2", "下一步", {hide("qkcfq"), show("fxxpz")}}},
        {"fxxpz", "非线性偏置",
         {"Command3", "上一步", {close("fxxpz"), show("qkcfq")}},
         {"Command2", "下一步", {hide("fxxpz"), show("dlbch")}}},
        {"dlbch", "电流补偿环计算",
         {"Command3", "上一步", {show("fxxpz"), close("dlbch")}},
         {"Command2", "下一步", {hide("dlbch"), show("dybch")}}},
        {"dybch", "电压补偿环计算",
         {"Command3", "上一步", {close("dybch"), show("dlbch")}},
         {"Command2", "下一步", {hide("dybch"), show("zddsdz")}}},
        {"zddsdz", "振荡定时电阻",
         {"Command3", "上一步", {show("dybch"), close("zddsdz")}},
         {"Command2", "下一步", {hide("zddsdz"), show("zddsdr")}}},
        {"zddsdr", "振荡定时电容",
         {"Command3", "上一步", {show("zddsdz"), close("zddsdr")}},
         {"Command2", "结束", {close("zddsdr"), show("PFC")}}},
    };
    return pages;
}

// Every source is an input or a practical value (a 实际 field) of an earlier
// page, never a computed output, so a copy never depends on whether the user
// pressed "计算" there.
const std::vector<CarriedField>& carriedFields() {
    static const std::vector<CarriedField> fields = {
        {"qkcf", "Text1", "gl", "Text3", true},          // 电网频率
        {"qkcf", "Text9", "gl", "Text2", true},          // lowest AC input
        {"qkcfq", "Text1", "gl", "Text11", true},        // highest AC input
        {"fxxpz", "Text1", "qkcfq", "Text3", true},      // practical Rvac
        {"dlbch", "Text1", "xldz", "Text5", false},      // practical sense resistor
        {"dlbch", "Text2", "gl", "Text4", false},        // switching frequency
        {"dlbch", "Text3", "gl", "Text5", false},        // output voltage
        {"dlbch", "Text4", "gl", "Text12", false},       // practical boost inductance
        {"dybch", "Text1", "gl", "Text1", true},         // output power
        {"dybch", "Text2", "gl", "Text3", true},         // 电网频率
        {"dybch", "Text3", "gl", "Text13", true},        // practical output capacitance
        {"dybch", "Text4", "gl", "Text5", true},         // output voltage
        {"zddsdz", "Text1", "gl", "Text2", false},       // lowest AC input
        {"zddsdz", "Text2", "qkcfq", "Text3", false},    // practical Rvac
        {"zddsdr", "Text2", "zddsdz", "Text5", true},    // practical timing resistor
    };
    return fields;
}

std::vector<ControlSpec> navigationButtons(const std::string& page, const ButtonRow& row) {
    const WizardPage& wizardPage = pageNamed(page);
    const int backX = row.x + row.width + row.gap;
    const int forwardX = backX + row.width + row.forwardGap;
    return {calculateButton({row.x, row.y, row.width, 25}),
            button(wizardPage.back.name, {backX, row.y, row.width, 25}, wizardPage.back.caption),
            button(wizardPage.forward.name, {forwardX, row.y, row.width, 25}, wizardPage.forward.caption)};
}

WindowKind wizardPage(const std::string& page, int clientWidth, int clientHeight, std::vector<ControlSpec> controls) {
    const WizardPage& wizard = pageNamed(page);
    const std::vector<CarriedField> carried = carriedInto(page);
    for (const CarriedField& field : carried) markCarried(controls, field);

    WindowKind kind;
    kind.spec = {.name = page, .caption = wizard.caption, .clientWidth = clientWidth, .clientHeight = clientHeight,
                 .controls = std::move(controls)};
    for (const NavigationButton* button : {&wizard.back, &wizard.forward})
        kind.clicks.emplace(button->name, taking(button->steps));
    if (!carried.empty()) {
        kind.load = [carried](Window& self) {
            for (const CarriedField& field : carried)
                self.setText(field.field, self.registry().touch(field.sourcePage).text(field.sourceField));
        };
    }
    return kind;
}

}  // namespace kovarel::pfc
