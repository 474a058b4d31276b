// The forward, half-bridge and full-bridge transformer windows: one family, so
// every check runs over all three members.

#include <QTest>

#include "common/formula_picture.h"
#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// Every member opens like this: captions, design defaults, blank outputs.
const test::Texts kOpening = {
    {"Label1", "输入电压（V）"},       {"Text1", "420"},  {"Label2", "开关频率（KHz）"},
    {"Text2", "20"},                   {"Label3", "最大占空比"}, {"Text3", "0.44"},
    {"Label4", "最大磁饱和强度（T）"}, {"Text4", "0.3"},  {"Label6", "磁材有效截面（mm2）"},
    {"Text5", "144"},                  {"Label7", "输出电压（V）"}, {"Text7", "48"},
    {"Label5", "初级圈数"},            {"Text6", " "},    {"Label8", "次级圈数"},
    {"Text8", " "},                    {"Command1", "计算"}, {"Command2", "返回"},
    {"Label10", "所用公式:"},
};

// Each "返回" blanks the outputs after closing, which creates the window anew, hidden.
const test::CalculatorDesign kMembers[] = {
    {"正激电源", "正激变压器", "正激变压器", {428, 490}, {65, 25}, {374, 112}, kOpening, true, "Command1", "Command2",
     true},
    {"半桥电源", "半桥变压器", "半桥变压器", {449, 451}, {65, 25}, {376, 106}, kOpening, true},
    {"全桥电源", "全桥变压器", "全桥变压器", {412, 463}, {65, 25}, {379, 107}, kOpening, true},
};

const QColor kGrey(214, 211, 206);

const test::Example kWorkedExamples[] = {
    {"正激变压器", {}, {{"Text6", "213.888888888889"}, {"Text8", "55.5555555555556"}}},
    {"全桥变压器", {}, {{"Text6", "213.888888888889"}, {"Text8", "55.5555555555556"}}},
    // From the primary turns as shown; the unrounded value would give ...778.
    {"半桥变压器", {}, {{"Text6", "106.944444444444"}, {"Text8", "27.7777777777777"}}},
    // A typed primary turns is replaced before the secondary reads it.
    {"正激变压器", {{"Text6", "999"}}, {{"Text6", "213.888888888889"}, {"Text8", "55.5555555555556"}}},
    {"半桥变压器", {{"Text1", "420V"}}, {{"Text6", "106.944444444444"}, {"Text8", "27.7777777777777"}}},
};

// The family's turns written out: primary = V·K·D / f / B / Ae with K = 1000, or
// 500 in the half bridge; secondary = Vout · (primary as shown) / V / D.
test::Texts model(std::string_view window, const test::FieldNumber& field) {
    const double k = window == "半桥变压器" ? 500 : 1000;
    const std::string primary =
        test::shown(field("Text1") * k * field("Text3") / field("Text2") / field("Text4") / field("Text5"));
    const double secondary = field("Text7") * test::numberIn(primary) / field("Text1") / field("Text3");
    return {{"Text6", primary}, {"Text8", test::shown(secondary)}};
}

const test::ModelCase kFailureRows[] = {
    {"正激变压器", {{"Text2", "0"}}, {"Text6", "Text8"}},
    {"半桥变压器", {{"Text4", ""}}, {"Text6", "Text8"}},
    {"全桥变压器", {{"Text5", "abc"}}, {"Text6", "Text8"}},
    // No input voltage or duty cycle: the primary is 0 turns, the secondary 0 / 0.
    {"全桥变压器", {{"Text1", " "}}, {"Text8"}},
    {"半桥变压器", {{"Text3", "0"}}, {"Text8"}},
    {"正激变压器", {{"Text7", "0"}}, {}},
    // Nothing is clamped: negative turns and duty cycles above 1 are shown as computed.
    {"正激变压器", {{"Text1", "-420"}, {"Text3", "1.5"}}, {}},
    {"半桥变压器", {{"Text1", "1e300"}, {"Text3", "1e10"}}, {"Text6", "Text8"}},  // beyond a double
    {"全桥变压器", {{"Text6", "未定义"}}, {}},  // a typed output is not read
};

class ForwardFamilyTest : public test::CalculatorTest {
    Q_OBJECT

public:
    ForwardFamilyTest() : CalculatorTest({kMembers, kWorkedExamples, kFailureRows, model}) {}

private slots:
    // The forward and half-bridge formulas stand on a dotted grey sheet, the full bridge's on white.
    void picturesStandOnTheirGrounds() {
        const std::pair<const char*, QColor> grounds[] = {
            {"正激变压器", kGrey}, {"半桥变压器", kGrey}, {"全桥变压器", Qt::white}};
        for (const auto& [window, ground] : grounds) {
            test::Program program;
            const QImage drawn =
                test::controlOf<FormulaPicture>(program.windows.show(window), "Image1")->grab().toImage();
            QCOMPARE(drawn.pixelColor(1, 1), ground);
            QCOMPARE(drawn.pixelColor(4, 4) != ground, ground == kGrey);  // a dot of the grid
        }
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::ForwardFamilyTest)
#include "forward_family_test.moc"
