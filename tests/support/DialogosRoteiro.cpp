#include "support/DialogosRoteiro.h"

namespace QuorvaneTest {

void DialogosRoteiro::RespondeMensagem(bool resposta)
{
    QMutexLocker lock(&FMutex);
    FMensagens.push_back(resposta);
}

void DialogosRoteiro::RespondeCampo(bool confirmou, const QString& valor)
{
    QMutexLocker lock(&FMutex);
    FCampos.emplace_back(confirmou, valor);
}

void DialogosRoteiro::RespondeAutorizacao(bool autorizou, std::function<void()> efeito)
{
    QMutexLocker lock(&FMutex);
    FAutorizacoes.emplace_back(autorizou, std::move(efeito));
}

std::vector<ChamadaDialogo> DialogosRoteiro::Chamadas() const
{
    QMutexLocker lock(&FMutex);
    return FChamadas;
}

QStringList DialogosRoteiro::Mensagens() const
{
    QMutexLocker lock(&FMutex);
    QStringList r;
    for (const auto& c : FChamadas)
        if (c.Rotina == QLatin1String("ExibeMensagem"))
            r << c.Texto;
    return r;
}

void DialogosRoteiro::Limpa()
{
    QMutexLocker lock(&FMutex);
    FChamadas.clear();
    FMensagens.clear();
    FCampos.clear();
    FAutorizacoes.clear();
}

bool DialogosRoteiro::ExibeMensagem(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                                    const QString& captionCancelar)
{
    QMutexLocker lock(&FMutex);
    ChamadaDialogo c;
    c.Rotina = QStringLiteral("ExibeMensagem");
    c.Texto = texto;
    c.Tipo = tipo;
    c.CaptionConfirmar = captionConfirmar;
    c.CaptionCancelar = captionCancelar;
    FChamadas.push_back(c);
    if (FMensagens.empty())
        return false;
    const bool r = FMensagens.front();
    FMensagens.pop_front();
    return r;
}

bool DialogosRoteiro::ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                                 int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe)
{
    QMutexLocker lock(&FMutex);
    ChamadaDialogo c;
    c.Rotina = QStringLiteral("ObterCampo");
    c.Caption = caption;
    c.Texto = titulo;
    c.ValorInicial = valor;
    c.TamanhoMaximo = tamanhoMaximo;
    c.TamanhoMinimo = tamanhoMinimo;
    c.Tipo = operacao;
    c.Detalhe = detalhe;
    FChamadas.push_back(c);
    if (FCampos.empty()) {
        valor.clear();
        return false;
    }
    auto [confirmou, resposta] = FCampos.front();
    FCampos.pop_front();
    valor = confirmou ? resposta.trimmed() : QString();
    return confirmou;
}

void DialogosRoteiro::Carregando(zv::TAcaoCarregando acao)
{
    QMutexLocker lock(&FMutex);
    ChamadaDialogo c;
    c.Rotina = QStringLiteral("Carregando");
    c.Tipo = acao;
    FChamadas.push_back(c);
}

void DialogosRoteiro::AtualizaCarregando(const QString& texto)
{
    QMutexLocker lock(&FMutex);
    ChamadaDialogo c;
    c.Rotina = QStringLiteral("AtualizaCarregando");
    c.Texto = texto;
    FChamadas.push_back(c);
}

bool DialogosRoteiro::SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario)
{
    std::pair<bool, std::function<void()>> resposta{false, {}};
    {
        QMutexLocker lock(&FMutex);
        ChamadaDialogo c;
        c.Rotina = QStringLiteral("SolicitaAutorizacaoADM");
        c.Tipo = tipo;
        c.Texto = tipoOperacao;
        c.Formulario = formulario;
        FChamadas.push_back(c);
        if (!FAutorizacoes.empty()) {
            resposta = std::move(FAutorizacoes.front());
            FAutorizacoes.pop_front();
        }
    }
    if (resposta.second)
        resposta.second();
    return resposta.first;
}

DialogosRoteirizados::DialogosRoteirizados()
    : FRoteiro(std::make_shared<DialogosRoteiro>())
{
    FAnterior = zv::InstalaDialogos(FRoteiro);
}

DialogosRoteirizados::~DialogosRoteirizados() { zv::InstalaDialogos(FAnterior); }

} // namespace QuorvaneTest
