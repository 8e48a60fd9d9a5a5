#pragma once
// Whether the texts of a shown window fit the room the window gives them, measured with each widget's own
// font against its geometry once the window is laid out (no event loop, focus or activation involved):
//
//     janela.show();
//     EXPECT_EQ(QuorvaneTest::TextosCortados(&janela), "");
//
// Each text that does not fit is one line naming the widget, the text and the pixels it needs and has
// (UTF-8, so a failing test prints it as it reads).
#include <QStringList>
#include <string>

class QWidget;

namespace QuorvaneTest {

// Looks at what is visible in the window: labels, push buttons, tool buttons, check boxes and radio
// buttons, every section of its table headers, and the window's own title (its text in a bold face of the
// desktop's font, plus room for the icon and the frame's buttons). Labels named in `umaLinha` must also
// show their text on one line, even where they may wrap. A text drawn in a font of fewer than 9 pixels
// fails too, though it fits: shrunk to fit, it is no longer read.
std::string TextosCortados(QWidget* janela, const QStringList& umaLinha = {});

// The same for the values the window's fields show now: each visible line edit's text, and the chosen
// item of each visible combo box that is not editable, whole in the room its field draws it in (a value
// typed there scrolls out of view, a chosen one is cut, when it does not fit).
std::string ValoresCortados(QWidget* janela);

} // namespace QuorvaneTest
