#pragma once

// A window built from its description with nothing but plain Qt calls: the
// same widgets, texts, fonts, geometry, icon and menu bar, and no window model
// (no registry, no handlers, no Load). It is what any Qt program pays for that
// window, the reference the benchmarks hold the real window against.
//
// Its pictures come in one of two ways: drawn live, each paint rendering the
// SVG or laying out the formula anew from a file read when the window is
// built; or as ready pixmaps, the way a plain program ships its pictures
// (images, decoded once per process), shown in labels.

#include <QWidget>
#include <string>
#include <vector>

#include "common/window_spec.h"

namespace kovarel::bench {

enum class Pictures { Live, Pixmaps };

// Built and centred, not yet shown; the caller owns it.
QWidget* bareWindow(const WindowSpec& spec, Pictures pictures);

// Makes in a bare copy, with plain Qt calls, what a window's Load changes:
// "+NAME" shows a control, "-NAME" hides it, "=NAME<tab>TEXT" sets a field's text.
void makeChanges(QWidget& window, const std::vector<std::string>& changes);

}  // namespace kovarel::bench
