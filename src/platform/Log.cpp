#include "platform/Log.h"

#include "platform/Dialogos.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <cstdio>
#include <exception>

namespace zv {
namespace {

// Two threads must not interleave their entries in the one file.
QMutex mutexLog;

const QString Tracos = QString(70, QLatin1Char('-'));

QMutex mutexCaptura;
std::function<bool(const QString&)> capturaInstalada;

void RelataFalha(const QString& texto) noexcept
{
    try {
        std::fprintf(stderr, "GravaLog: %s\n", texto.toUtf8().constData());
        std::fflush(stderr);
    } catch (...) {
    }
}

QString Linha(const char* rotulo, const QString& valor)
{
    return QString::fromUtf8(rotulo) + valor + QStringLiteral("\r\n");
}

} // namespace

QString ArquivoLog() { return CaminhoNaPasta(NomeExecutavel() + QStringLiteral(".log")); }

QString CarimboFoto(const QDateTime& momento)
{
    QString carimbo = Regional::FormataDataHora(momento);
    carimbo.replace(QLatin1Char('/'), QLatin1Char('-'));
    carimbo.replace(QLatin1Char(' '), QLatin1Char('_'));
    carimbo.replace(QLatin1Char(':'), QLatin1Char('-'));
    return carimbo;
}

void RotacionaLog(const QString& arquivo) noexcept
{
    try {
        const QFileInfo info(arquivo);
        if (!info.exists() || info.size() < TamanhoMaximoLog)
            return;
        const QString antigo = arquivo + QStringLiteral(".1");
        if (QFile::exists(antigo))
            QFile::remove(antigo);
        QFile::rename(arquivo, antigo);
    } catch (...) {
    }
}

void InstalaCapturaTela(std::function<bool(const QString& arquivo)> captura)
{
    QMutexLocker lock(&mutexCaptura);
    capturaInstalada = std::move(captura);
}

bool CapturaTela(const QString& arquivo)
{
    std::function<bool(const QString&)> captura;
    {
        QMutexLocker lock(&mutexCaptura);
        captura = capturaInstalada;
    }
    return captura && captura(arquivo);
}

namespace {
thread_local int tPassosAutomaticos = 0;
}

TPassoAutomatico::TPassoAutomatico() { ++tPassosAutomaticos; }
TPassoAutomatico::~TPassoAutomatico() { --tPassosAutomaticos; }
bool TPassoAutomatico::Ativo() { return tPassosAutomaticos > 0; }

void GravaLog(const QString& modulo, const QString& tabela, const QString& funcao, const QString& erro,
              bool mostraMensagem, bool foto) noexcept
{
    if (TPassoAutomatico::Ativo()) {
        mostraMensagem = false;
        foto = false;
    }
    try {
        QMutexLocker lock(&mutexLog);
        const QString arquivo = ArquivoLog();
        RotacionaLog(arquivo);
        const QString pastaFotos = CaminhoNaPasta(QStringLiteral("LOG"));
        QDir().mkpath(pastaFotos);
        const QString carimbo = CarimboFoto(Agora());

        QString entrada = Tracos + QStringLiteral("\r\n");
        entrada += Linha("Data / Hora : ", Regional::FormataDataHora(Agora()));
        if (!modulo.trimmed().isEmpty())
            entrada += Linha("Modulo      : ", modulo);
        if (!tabela.trimmed().isEmpty())
            entrada += Linha("Tabela      : ", tabela);
        if (!funcao.trimmed().isEmpty())
            entrada += Linha("Função      : ", funcao);
        if (foto) {
            const QString arquivoFoto = pastaFotos + QLatin1Char('/') + modulo + QLatin1Char('_') + carimbo
                                        + QStringLiteral(".bmp");
            bool salvou = false;
            try {
                salvou = CapturaTela(arquivoFoto);
            } catch (...) {
                salvou = false;
            }
            if (salvou)
                entrada += Linha("Foto        : ", arquivoFoto);
        }
        entrada += Linha("Erro        : ", erro);
        entrada += Tracos + QStringLiteral("\r\n");

        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            RelataFalha(QStringLiteral("não foi possível abrir %1 (%2): %3").arg(arquivo, f.errorString(), erro));
        } else {
            const QByteArray bytes = Regional::ParaWindows1252(entrada);
            if (f.write(bytes) != bytes.size() || !f.flush())
                RelataFalha(QStringLiteral("não foi possível gravar em %1 (%2): %3").arg(arquivo, f.errorString(), erro));
            f.close();
        }
    } catch (const std::exception& e) {
        RelataFalha(QStringLiteral("%1: %2").arg(QString::fromUtf8(e.what()), erro));
    } catch (...) {
        RelataFalha(erro);
    }

    if (!mostraMensagem)
        return;
    try {
        ExibeMensagem(erro, TAPressioneESC, QString(), QString());
    } catch (const std::exception& e) {
        RelataFalha(QStringLiteral("a mensagem não pôde ser exibida (%1): %2").arg(QString::fromUtf8(e.what()), erro));
    } catch (...) {
        RelataFalha(erro);
    }
}

void GravaLogSimples(const QString& funcao, const QString& erro, bool foto) noexcept
{
    GravaLog(QString(), QString(), funcao, erro, false, foto);
}

void GravaLogFuncao(const QString& funcao, const QString& erro, bool mostraMensagem, bool foto) noexcept
{
    GravaLog(QString(), QString(), funcao, erro, mostraMensagem, foto);
}

} // namespace zv
