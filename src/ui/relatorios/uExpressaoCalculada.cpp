#include "ui/relatorios/uExpressaoCalculada.h"

#include "persistence/values/zvExcecao.h"

#include <cmath>
#include <limits>
#include <vector>

struct TExpressaoCalculada::TNo {
    enum class TTipo { Numero, Campo, Negativo, Soma, Subtracao, Produto, Divisao } Tipo = TTipo::Numero;
    double Numero = 0;
    QString Campo;
    std::shared_ptr<const TNo> A, B;
};

namespace {

using TNo = TExpressaoCalculada::TNo;
using PNo = std::shared_ptr<const TNo>;

class TLeitor {
public:
    TLeitor(const QString& texto, QStringList& campos) : FTexto(texto), FCampos(campos) {}

    PNo Expressao()
    {
        PNo r = Termo();
        for (;;) {
            Espacos();
            if (Ve(u'+'))
                r = Binario(TNo::TTipo::Soma, r, Termo());
            else if (Ve(u'-'))
                r = Binario(TNo::TTipo::Subtracao, r, Termo());
            else
                return r;
        }
    }
    void Espacos()
    {
        while (FPos < FTexto.size() && FTexto[FPos].isSpace())
            ++FPos;
    }
    bool Ve(char16_t c)
    {
        Espacos();
        if (FPos < FTexto.size() && FTexto[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }
    bool Fim()
    {
        Espacos();
        return FPos >= FTexto.size();
    }
    [[noreturn]] void Erro(const QString& oque) const
    {
        throw Exception(QStringLiteral("%1 na posição %2 de \"%3\"").arg(oque).arg(FPos + 1).arg(FTexto));
    }
    qsizetype Posicao() const noexcept { return FPos; }
    void DefinePosicao(qsizetype p) noexcept { FPos = p; }
    const QString& Texto() const noexcept { return FTexto; }

private:
    static PNo Binario(TNo::TTipo t, PNo a, PNo b)
    {
        auto n = std::make_shared<TNo>();
        n->Tipo = t;
        n->A = std::move(a);
        n->B = std::move(b);
        return n;
    }
    PNo Termo()
    {
        PNo r = Fator();
        for (;;) {
            Espacos();
            if (Ve(u'*'))
                r = Binario(TNo::TTipo::Produto, r, Fator());
            else if (Ve(u'/'))
                r = Binario(TNo::TTipo::Divisao, r, Fator());
            else
                return r;
        }
    }
    PNo Fator()
    {
        Espacos();
        if (FPos >= FTexto.size())
            Erro(QStringLiteral("Fim inesperado da fórmula"));
        if (Ve(u'-')) {
            auto n = std::make_shared<TNo>();
            n->Tipo = TNo::TTipo::Negativo;
            n->A = Fator();
            return n;
        }
        if (Ve(u'(')) {
            PNo r = Expressao();
            if (!Ve(u')'))
                Erro(QStringLiteral("Falta \")\""));
            return r;
        }
        if (Ve(u'<')) {
            // <dataset."field">
            const qsizetype ponto = FTexto.indexOf(QStringLiteral(".\""), FPos);
            const qsizetype fecha = ponto < 0 ? -1 : FTexto.indexOf(QStringLiteral("\">"), ponto + 2);
            if (ponto < 0 || fecha < 0)
                Erro(QStringLiteral("Referência de campo incompleta"));
            auto n = std::make_shared<TNo>();
            n->Tipo = TNo::TTipo::Campo;
            n->Campo = FTexto.mid(ponto + 2, fecha - ponto - 2);
            if (!FCampos.contains(n->Campo))
                FCampos << n->Campo;
            FPos = fecha + 2;
            return n;
        }
        const qsizetype inicio = FPos;
        while (FPos < FTexto.size() && (FTexto[FPos].isDigit() || FTexto[FPos] == u'.' || FTexto[FPos] == u','))
            ++FPos;
        if (FPos == inicio) {
            if (FTexto[FPos] == u'"')
                Erro(QStringLiteral("Campo desconhecido"));
            Erro(QStringLiteral("Símbolo inesperado \"%1\"").arg(FTexto[FPos]));
        }
        bool ok = false;
        QString numero = FTexto.mid(inicio, FPos - inicio);
        numero.replace(u',', u'.');
        const double v = numero.toDouble(&ok);
        if (!ok)
            Erro(QStringLiteral("Número inválido \"%1\"").arg(numero));
        auto n = std::make_shared<TNo>();
        n->Numero = v;
        return n;
    }

    QString FTexto;
    QStringList& FCampos;
    qsizetype FPos = 0;
};

double Avalia(const TNo& n, const std::function<double(const QString&)>& valor)
{
    switch (n.Tipo) {
    case TNo::TTipo::Numero: return n.Numero;
    case TNo::TTipo::Campo: return valor(n.Campo);
    case TNo::TTipo::Negativo: return -Avalia(*n.A, valor);
    case TNo::TTipo::Soma: return Avalia(*n.A, valor) + Avalia(*n.B, valor);
    case TNo::TTipo::Subtracao: return Avalia(*n.A, valor) - Avalia(*n.B, valor);
    case TNo::TTipo::Produto: return Avalia(*n.A, valor) * Avalia(*n.B, valor);
    case TNo::TTipo::Divisao: {
        const double d = Avalia(*n.B, valor);
        return d == 0 ? std::numeric_limits<double>::quiet_NaN() : Avalia(*n.A, valor) / d;
    }
    }
    return 0;
}

} // namespace

TExpressaoCalculada TExpressaoCalculada::Compila(const QString& texto)
{
    QString t = texto.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        throw Exception(QStringLiteral("Fórmula sem colchetes: \"%1\"").arg(texto));
    t = t.mid(1, t.size() - 2);
    TExpressaoCalculada r;
    TLeitor leitor(t, r.FCampos);
    leitor.Espacos();
    if (t.mid(leitor.Posicao(), 4).compare(QLatin1String("sum("), Qt::CaseInsensitive) == 0) {
        // sum(expression ,band)
        const qsizetype virgula = t.lastIndexOf(u',');
        if (virgula < 0 || !t.trimmed().endsWith(u')'))
            leitor.Erro(QStringLiteral("Soma sem banda"));
        TLeitor interno(t.left(virgula), r.FCampos);
        interno.DefinePosicao(leitor.Posicao() + 4);
        r.FRaiz = interno.Expressao();
        if (!interno.Fim())
            interno.Erro(QStringLiteral("Texto inesperado"));
        r.FSoma = true;
        return r;
    }
    if (leitor.Fim())
        throw Exception(QStringLiteral("Fórmula vazia"));
    r.FRaiz = leitor.Expressao();
    if (!leitor.Fim())
        leitor.Erro(QStringLiteral("Texto inesperado"));
    return r;
}

double TExpressaoCalculada::Avalia(const std::function<double(const QString&)>& valorCampo) const
{
    return FRaiz ? ::Avalia(*FRaiz, valorCampo) : 0;
}
