#include "update/uAtualizador.h"

#include "update/uArquivoInfo.h"
#include "update/uPacoteZip.h"
#include "persistence/requests/zvRequestBase.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Processos.h"
#include "platform/VersaoExecutavel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace zv::atualizacaoapi {
namespace {

const QString ModuloLog = QStringLiteral("AtualizacaoAPI");

QString gCaminhoForcado;
bool gAtualizadorRenovado = false;
std::unique_ptr<TDMAtualizacaoAPI> gDM;
bool gRotinaFinal = false;
std::function<std::unique_ptr<IStatusAtualizacao>()> gFabricaStatus;

QString produtoAtualizador() { return QString::fromLatin1(ProdutoAtualizador); }

void registra(const QString& funcao, const QString& erro) { GravaLog(ModuloLog, QString(), funcao, erro, false, false); }

// The family's executables of the program folder whose product name is `produto`, by file name.
TObjectList<TArquivoInfo> executaveisDoProduto(const QString& produto)
{
    TObjectList<TArquivoInfo> lista;
    const QFileInfoList arquivos = QDir(PastaPrograma()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& f : arquivos)
        AdicionaExecutavelLista(&lista, f.absoluteFilePath(), false);
    lista.erase(std::remove_if(lista.begin(), lista.end(), [&](const auto& a) { return a->ProductName() != produto; }),
                lista.end());
    return lista;
}

// Among several copies of a product, the one named after it (ignoring case), else the first.
const TArquivoInfo* escolhe(const TObjectList<TArquivoInfo>& lista, const QString& produto)
{
    for (const auto& a : lista)
        if (QFileInfo(a->Filename()).completeBaseName().compare(produto, Qt::CaseInsensitive) == 0)
            return a.get();
    return lista.empty() ? nullptr : lista.front().get();
}

void iniciaAtualizador(const QString& arquivo)
{
    QStringList argumentos;
    if (!gCaminhoForcado.isEmpty())
        argumentos << QStringLiteral("/FORCAR:") + gCaminhoForcado;
    if (!IniciaProcesso(arquivo, argumentos))
        registra(QStringLiteral("ExecutaAtualizador"), QStringLiteral("não foi possível iniciar %1").arg(arquivo));
}

int limitaInt(qint64 v) { return static_cast<int>(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max())); }

} // namespace

std::unique_ptr<TPrograma> ConsultaVersao(const QString& Projeto)
{
    const QString url = cfgVersaoUrl.Valor().trimmed();
    if (Projeto.trimmed().isEmpty() || url.isEmpty())
        return nullptr;
    try {
        IRequest req = TRequest::New();
        req->BaseURL(url)
            .Resource(QStringLiteral("getversao"))
            .AddParam(QStringLiteral("projeto"), Projeto)
            .Accept(QStringLiteral("application/json"))
            .BasicAuthentication(cfgVersaoUsuario.Valor(), cfgVersaoSenha.Valor())
            .Timeout(std::max(1, cfgVersaoTempoLimite.ValorInteiro()));
        const TResponse r = req->Get();
        if (r.StatusCode != 200 || r.Content.trimmed().isEmpty())
            return nullptr;
        auto programa = std::make_unique<TPrograma>();
        if (!programa->Parse(r.ContentText()))
            return nullptr;
        return programa;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool ExisteNovaVersao()
{
    try {
        const TArquivoInfo info(ArquivoExecutavelAtual());
        const auto programa = ConsultaVersao(info.InternalName());
        return programa && info.Versao() < programa->Versao;
    } catch (const std::exception&) {
        return false;
    }
}

void ExecutaAtualizador(const QString& Caminho)
{
    if (!Caminho.trimmed().isEmpty())
        gCaminhoForcado = Caminho.trimmed();
    const TObjectList<TArquivoInfo> atualizadores = executaveisDoProduto(produtoAtualizador());

    if (atualizadores.size() == 1) {
        const TArquivoInfo& atual = *atualizadores.front();
        const int versao = atual.Versao();
        const auto programa = ConsultaVersao(atual.ProductName());
        const bool precisa = (programa && programa->Versao > versao) || versao < 13;
        bool baixando = false;
        // Once per run: a package that does not bring a newer updater must not be fetched again and again.
        if (precisa && !gAtualizadorRenovado) {
            gAtualizadorRenovado = true;
            baixando = BaixaAtualizador(programa && !programa->Url.trimmed().isEmpty() ? programa->Url : QString());
        }
        if (!baixando)
            iniciaAtualizador(atual.Filename());
        return;
    }
    if (!gAtualizadorRenovado) {
        // None, or several copies: a renewal installs one.
        gAtualizadorRenovado = true;
        BaixaAtualizador(QString());
        return;
    }
    if (const TArquivoInfo* escolhido = escolhe(atualizadores, produtoAtualizador()))
        iniciaAtualizador(escolhido->Filename());
}

bool BaixaAtualizador(const QString& Url)
{
    CriaDMAtualizacaoAPI();
    QString endereco = Url;
    if (endereco.trimmed().isEmpty()) {
        const auto programa = ConsultaVersao(produtoAtualizador());
        if (!programa)
            return false;
        endereco = programa->Url;
    }
    if (endereco.trimmed().isEmpty() || !gDM)
        return false;
    try {
        gDM->CDownload1.Baixar(endereco);
    } catch (const EDownloadRecusado& e) {
        // Where program files may come from is our rule, not the package's fault: the login must go on
        // to the company list, so the refusal is only written down.
        registra(QStringLiteral("BaixaAtualizador"), e.Message());
        return false;
    }
    return true;
}

void CriaDMAtualizacaoAPI()
{
    if (gDM)
        return;
    try {
        gDM = std::make_unique<TDMAtualizacaoAPI>();
        if (!gRotinaFinal && QCoreApplication::instance()) {
            // The download's worker must be gone before the application object is.
            qAddPostRoutine(FinalizaAtualizacaoAPI);
            gRotinaFinal = true;
        }
    } catch (const std::exception& e) {
        registra(QStringLiteral("CriaDMAtualizacaoAPI"), QString::fromUtf8(e.what()));
    }
}

TDMAtualizacaoAPI* DMAtualizacaoAPI() { return gDM.get(); }

void FinalizaDownloadAtualizador(const QString& Arquivo)
{
    const QString backup = BackupExecutavel(produtoAtualizador());
    if (!Arquivo.isEmpty()) {
        if (!DescompactaAtualizador(Arquivo)) {
            RenomeiaExecutavelBaixado(backup);
            return;
        }
        if (!backup.isEmpty())
            RemoveExecutavel(backup);
    }
    ExecutaAtualizador(QString());
}

bool DescompactaAtualizador(const QString& Arquivo)
{
    QString erro;
    bool ok = false;
    try {
        TOpcoesPacote opcoes;
        opcoes.executaveis << produtoAtualizador();
        ok = ExtraiPacoteZip(Arquivo, PastaPrograma(), erro, opcoes);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!ok) {
        registra(QStringLiteral("DescompactaAtualizador"), erro);
        return false;
    }
    QFile::remove(Arquivo);
    return true;
}

QString BackupExecutavel(const QString& NomeProduto)
{
    const TObjectList<TArquivoInfo> lista = executaveisDoProduto(NomeProduto);
    const TArquivoInfo* escolhido = escolhe(lista, NomeProduto);
    return escolhido ? RenomeiaParaBackup(escolhido->Filename()) : QString();
}

QString RenomeiaParaBackup(const QString& Arquivo)
{
    if (Arquivo.trimmed().isEmpty() || !QFileInfo::exists(Arquivo))
        return {};
    try {
        const TArquivoInfo info(Arquivo);
        const QString base = Arquivo + QLatin1Char('_') + info.ProductName() + QLatin1Char('_') + QString::number(info.Versao());
        QString nome = base;
        for (int i = 1; QFileInfo::exists(nome) || QFileInfo::exists(ArquivoRegistroVersao(nome)); ++i) {
            if (i > 999)
                return {};
            nome = base + QLatin1Char('_') + QString::number(i);
        }
        return MoveExecutavel(Arquivo, nome) ? nome : QString();
    } catch (const std::exception&) {
        return {};
    }
}

bool RenomeiaExecutavelBaixado(const QString& Arquivo)
{
    if (Arquivo.isEmpty())
        return false;
    const QString original = NomeAntesDoBackup(TArquivoInfo(Arquivo));
    if (original.isEmpty() || QFileInfo::exists(original))
        return false;
    return MoveExecutavel(Arquivo, original);
}

void DefineFabricaStatusAPI(std::function<std::unique_ptr<IStatusAtualizacao>()> fabrica) { gFabricaStatus = std::move(fabrica); }

void FinalizaAtualizacaoAPI()
{
    gDM.reset();
    gCaminhoForcado.clear();
    gAtualizadorRenovado = false;
}

} // namespace zv::atualizacaoapi

// ================================================================================= TDMAtualizacaoAPI

TDMAtualizacaoAPI::TDMAtualizacaoAPI()
{
    using namespace zv::atualizacaoapi;
    try {
        if (gFabricaStatus)
            Status = gFabricaStatus();
    } catch (const std::exception&) {
        Status.reset();
    }
    CDownload1.OnIniciaDownload = [this](const QString& n, qint64 t) { CDownload1IniciaDownload(n, t); };
    CDownload1.OnRecebeDados = [this](const QString& n, int v, qint64 p) { CDownload1RecebeDados(n, v, p); };
    CDownload1.OnTerminarDownload = [this](bool c, bool s, const QString& a) { CDownload1TerminarDownload(c, s, a); };
}

TDMAtualizacaoAPI::~TDMAtualizacaoAPI() = default;

void TDMAtualizacaoAPI::CDownload1IniciaDownload(const QString&, qint64 TamanhoTotal)
{
    FTamanhoTotal = TamanhoTotal;
    if (Status)
        Status->Barra(0, zv::atualizacaoapi::limitaInt(TamanhoTotal));
}

void TDMAtualizacaoAPI::CDownload1RecebeDados(const QString&, int Velocidade, qint64 Progresso)
{
    if (!Status)
        return;
    Status->Barra(zv::atualizacaoapi::limitaInt(Progresso), zv::atualizacaoapi::limitaInt(FTamanhoTotal));
    Status->Status(QStringLiteral("Velocidade: %1 KB/s").arg(Velocidade));
}

void TDMAtualizacaoAPI::CDownload1TerminarDownload(bool Cancelado, bool Sucesso, const QString& ArquivoBaixado)
{
    if (!Cancelado && Sucesso && !ArquivoBaixado.isEmpty())
        zv::atualizacaoapi::FinalizaDownloadAtualizador(ArquivoBaixado);
    else if (Status)
        Status->Status(QStringLiteral("Falha ao baixar a atualização."));
}
