#pragma once

// The ten-page PFC design wizard as data: the pages in their order, the steps
// that each page's forward and back buttons take, and the fields that a page
// copies from earlier pages when it is created. The pages' own units describe
// their fields and formulas and hand their description to wizardPage(), which
// adds everything that passes between pages.

#include <string>
#include <vector>

#include "common/window_kind.h"
#include "common/window_steps.h"

namespace kovarel::pfc {

struct NavigationButton {
    std::string name;     // control name: "Command2"
    std::string caption;  // "下一步", "上一步 ", "结束"
    std::vector<WindowStep> steps;
};

struct WizardPage {
    std::string name;  // window name: "gl"
    std::string caption;
    NavigationButton back;  // stands left of the forward button
    NavigationButton forward;
};

// A field that takes the text of a field of an earlier page, character for
// character, while its page's Load runs. Reading a source that is absent
// creates that page hidden with its design texts (and its own copies), and it
// stays open.
struct CarriedField {
    std::string page;
    std::string field;
    std::string sourcePage;
    std::string sourceField;
    bool editable;  // otherwise greyed
};

// The pages from step 1 to step 10.
const std::vector<WizardPage>& wizardPages();
const std::vector<CarriedField>& carriedFields();

// The button row of a page, left to right: its "计算", its back button and its
// forward button, each `width` wide, the forward button `forwardGap` pixels
// right of the back button.
struct ButtonRow {
    int x = 0;
    int y = 0;
    int width = 65;
    int gap = 8;
    int forwardGap = 8;
};
std::vector<ControlSpec> navigationButtons(const std::string& page, const ButtonRow& row);

// A page's kind: its description as the page's unit gives it (client size and
// controls, the carried fields with their own design texts), completed with the
// caption, the navigation handlers, the carried fields' state and the Load
// that copies them.
WindowKind wizardPage(const std::string& page, int clientWidth, int clientHeight, std::vector<ControlSpec> controls);

}  // namespace kovarel::pfc
