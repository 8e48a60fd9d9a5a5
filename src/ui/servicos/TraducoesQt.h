#pragma once
// Qt's own texts (the print preview's tool bar, the standard dialogs' buttons) in the shop's language.
#include <QLibraryInfo>
#include <QString>
#include <vector>

class QTranslator;

namespace zvui {

// Installs Qt's Brazilian Portuguese catalogs found in `pasta` (Qt's translations folder unless said) and
// answers the translators installed, owned by the application. A missing or unreadable catalog is left
// out: the program runs on with Qt's English texts.
std::vector<QTranslator*> InstalaTraducoesQt(const QString& pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace zvui
