#pragma once
// The version check and the start of the family's updater, "QuorvaneAtualizacao", which lives in the
// program folder beside the family's executables.
//
// The login asks ExisteNovaVersao before it lists the companies and, when it is true, calls
// ExecutaAtualizador(""). Before the updater starts, it is renewed when the version service lists a
// newer one (or the installed one is older than major version 13): its package is downloaded in the
// background (TCDownload), the current updater is moved to its backup name, the package is unpacked
// into the program folder and the backup deleted (or, when the package is broken, the backup gets its
// name back), and the renewed updater is started. The updater is renewed at most once per run.
//
// The version service is asked only when its address is configured; an unreachable one costs the
// login no more than the configured time-out.
#include "update/uCDownload.h"
#include "update/IStatusAtualizacao.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "platform/Configuracoes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace zv {
// The maker's version service: base address of its resource "getversao" (for example
// "http://host:8084"). Empty: the check is off and no newer version is ever assumed.
inline const Configuracao cfgVersaoUrl{"atualizacao", "url_versao", ""};
inline const Configuracao cfgVersaoUsuario{"atualizacao", "usuario", "ferivon"};
inline const Configuracao cfgVersaoSenha{"atualizacao", "senha", "@XVarendo31864209577203@x"};
// Connect and answer time-out of the version service, in milliseconds.
inline const Configuracao cfgVersaoTempoLimite{"atualizacao", "tempo_limite_ms", "5000"};
} // namespace zv

// The version service's answer.
struct TPrograma : TzvEntidade {
    ZV_ENTIDADE(TPrograma, Tabela("programas", "", "p"))
    ZV_PROP(int,     Codprogramas, Campo("codprogramas", "", "p", "", ""), PKPg)
    ZV_PROP(QString, Nomeprograma, Campo("nomeprograma", "", "p", "", ""), FormatField(100, 0))
    ZV_PROP(QString, Obs,          Campo("obs", "", "p", "", ""), FormatField(80, 0))
    ZV_PROP(int,     Versao,       Campo("versao", "", "p", "", ""))
    ZV_PROP(QString, Projeto,      Campo("projeto", "", "p", "", ""), FormatField(200, 0))
    ZV_PROP(QString, Url,          Campo("url", "", "p", "", ""))
    ZV_PROP(QString, Nomeexe,      Campo("nomeexe", "", "p", "", ""), FormatField(100, 0))
};

// The module that owns the updater's download and reports it in the (never shown) status window.
class TDMAtualizacaoAPI {
public:
    TDMAtualizacaoAPI();
    ~TDMAtualizacaoAPI();

    TCDownload CDownload1;   // no subfolder: files land in the program folder
    std::unique_ptr<zv::IStatusAtualizacao> Status;   // none in headless runs

    void CDownload1IniciaDownload(const QString& NomeArquivo, qint64 TamanhoTotal);
    void CDownload1RecebeDados(const QString& NomeArquivo, int Velocidade, qint64 Progresso);
    void CDownload1TerminarDownload(bool Cancelado, bool Sucesso, const QString& ArquivoBaixado);

private:
    qint64 FTamanhoTotal = -1;
};

namespace zv::atualizacaoapi {

inline constexpr const char* ProdutoAtualizador = "QuorvaneAtualizacao";

// The version service's answer for a project; null when the check is off, the project is blank, or
// there is no usable answer (any status but 200, an empty or unreadable body, any error). Never raises.
std::unique_ptr<TPrograma> ConsultaVersao(const QString& Projeto);
// True when the service lists a newer major version of the running executable. Never raises.
bool ExisteNovaVersao();
// Renews the updater when needed, else starts it ("/FORCAR:<path>" as its one argument when a path
// was ever handed in). Raises zv::EDownload when the package address gives no usable file name.
void ExecutaAtualizador(const QString& Caminho);
// Starts the background download of the updater package (the service's address for the updater when
// `Url` is blank). False when there is no address, or when the address is not one program files may
// come from (logged). Raises zv::EDownload when the address gives no usable file name.
bool BaixaAtualizador(const QString& Url);
// Creates the module once.
void CriaDMAtualizacaoAPI();
TDMAtualizacaoAPI* DMAtualizacaoAPI();
// Puts a downloaded package in place and starts the updater.
void FinalizaDownloadAtualizador(const QString& Arquivo);

// File steps of the renewal.
bool DescompactaAtualizador(const QString& Arquivo);
QString BackupExecutavel(const QString& NomeProduto);
QString RenomeiaParaBackup(const QString& Arquivo);
bool RenomeiaExecutavelBaixado(const QString& Arquivo);

// The status window the module gets (none installed: none; the program installs the migration progress
// window, kept hidden). Tests hand in a recorder.
void DefineFabricaStatusAPI(std::function<std::unique_ptr<IStatusAtualizacao>()> fabrica);
// Frees the module and forgets the run's state (the program's end; tests between cases).
void FinalizaAtualizacaoAPI();

} // namespace zv::atualizacaoapi
