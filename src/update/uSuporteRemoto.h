#pragma once
// Fetching the maker's remote-support tool: the program installs this as the fetch step of
// zv::AbreSuporteRemoto (platform/Processos.h) at start-up, so every "Suporte" button, whatever its
// layer, closes, fetches when missing, and starts the tool the same way.
#include <QString>

namespace zv {

// The tool's address on the maker's download site ([download] url_base): the path
// "/uploads/fileLink/Ravelink" on its host. Empty when the site is not configured.
QString EnderecoSuporteRemoto();
// Downloads the tool into `arquivo` and makes it executable, following redirects within the download
// site. Every failure is logged and swallowed; a failed download leaves no file.
void BaixaSuporteRemoto(const QString& arquivo);
// Makes BaixaSuporteRemoto the fetch step of zv::AbreSuporteRemoto.
void InstalaSuporteRemoto();

} // namespace zv
