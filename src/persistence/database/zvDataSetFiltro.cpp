// The dataset's in-memory filter language: expressions over the fields of the current statement with
// and/or/not, comparisons, "like" with % and _, "is null" and parentheses, parsed once when the filter is
// set and evaluated row by row.
#include "persistence/database/zvDataSetInterno.h"

using namespace zv::dataset;

namespace {

// SQL "like" with % and _ over the whole text.
bool casaLike(QStringView texto, QStringView padrao, bool semCaixa)
{
    const Qt::CaseSensitivity cs = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    qsizetype t = 0, p = 0, estrela = -1, volta = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == u'%') {
            estrela = p++;
            volta = t;
        } else if (p < padrao.size() && (padrao[p] == u'_' || QStringView(texto.mid(t, 1)).compare(padrao.mid(p, 1), cs) == 0)) {
            ++t;
            ++p;
        } else if (estrela >= 0) {
            p = estrela + 1;
            t = ++volta;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == u'%')
        ++p;
    return p == padrao.size();
}

} // namespace

class TzvDataSet::TFiltro {
public:
    TFiltro(const QString& texto, const TzvDataSet& ds) : FTexto(texto), FDs(ds)
    {
        FRaiz = Ou();
        Espacos();
        if (FPos < FTexto.size())
            Erro();
    }
    bool Avalia(int linha, bool semCaixa) const { return FRaiz ? Valor(*FRaiz, linha, semCaixa).ToBool() : true; }

private:
    enum class TNo { Ou, E, Nao, Compara, Like, NotLike, EhNulo, NaoNulo, Campo, Constante, Upper, Lower, In };
    struct No {
        TNo Tipo;
        QString Op;
        int Campo = -1;
        Variant Constante;
        std::vector<std::unique_ptr<No>> Filhos;
    };
    using PNo = std::unique_ptr<No>;

    [[noreturn]] void Erro() const
    {
        throw EzvDataSet(QStringLiteral("Filter expression incorrectly terminated or malformed: %1").arg(FTexto));
    }
    void Espacos()
    {
        while (FPos < FTexto.size() && FTexto[FPos].isSpace())
            ++FPos;
    }
    bool Palavra(const char* p)
    {
        Espacos();
        const qsizetype n = static_cast<qsizetype>(std::strlen(p));
        if (FTexto.mid(FPos, n).compare(QLatin1String(p), Qt::CaseInsensitive) != 0)
            return false;
        if (FPos + n < FTexto.size() && (FTexto[FPos + n].isLetterOrNumber() || FTexto[FPos + n] == u'_'))
            return false;
        FPos += n;
        return true;
    }
    bool Simbolo(const char* p)
    {
        Espacos();
        const qsizetype n = static_cast<qsizetype>(std::strlen(p));
        if (FTexto.mid(FPos, n) != QLatin1String(p))
            return false;
        FPos += n;
        return true;
    }
    PNo Novo(TNo t)
    {
        auto n = std::make_unique<No>();
        n->Tipo = t;
        return n;
    }
    PNo Ou()
    {
        PNo e = E();
        while (Palavra("or")) {
            PNo n = Novo(TNo::Ou);
            n->Filhos.push_back(std::move(e));
            n->Filhos.push_back(E());
            e = std::move(n);
        }
        return e;
    }
    PNo E()
    {
        PNo e = Fator();
        while (Palavra("and")) {
            PNo n = Novo(TNo::E);
            n->Filhos.push_back(std::move(e));
            n->Filhos.push_back(Fator());
            e = std::move(n);
        }
        return e;
    }
    PNo Fator()
    {
        if (Palavra("not")) {
            PNo n = Novo(TNo::Nao);
            n->Filhos.push_back(Fator());
            return n;
        }
        Espacos();
        if (FPos < FTexto.size() && FTexto[FPos] == u'(') {
            const qsizetype salvo = FPos++;
            // a parenthesised condition, unless it is an operand such as ('a')
            PNo e = Ou();
            if (!Simbolo(")"))
                Erro();
            Espacos();
            if (!ProximoEhOperador())
                return e;
            FPos = salvo;
        }
        PNo esq = Operando();
        if (Palavra("is")) {
            const bool nao = Palavra("not");
            if (!Palavra("null"))
                Erro();
            PNo n = Novo(nao ? TNo::NaoNulo : TNo::EhNulo);
            n->Filhos.push_back(std::move(esq));
            return n;
        }
        bool nao = Palavra("not");
        if (Palavra("like")) {
            PNo n = Novo(nao ? TNo::NotLike : TNo::Like);
            n->Filhos.push_back(std::move(esq));
            n->Filhos.push_back(Operando());
            return n;
        }
        if (Palavra("in")) {
            if (!Simbolo("("))
                Erro();
            PNo n = Novo(TNo::In);
            n->Op = nao ? QStringLiteral("not") : QString();
            n->Filhos.push_back(std::move(esq));
            do
                n->Filhos.push_back(Operando());
            while (Simbolo(","));
            if (!Simbolo(")"))
                Erro();
            return n;
        }
        if (nao)
            Erro();
        for (const char* op : {"<>", "<=", ">=", "!=", "=", "<", ">"}) {
            if (Simbolo(op)) {
                PNo n = Novo(TNo::Compara);
                n->Op = QString::fromLatin1(op);
                n->Filhos.push_back(std::move(esq));
                n->Filhos.push_back(Operando());
                return n;
            }
        }
        // a lone operand is a Boolean field
        return esq;
    }
    bool ProximoEhOperador()
    {
        const qsizetype salvo = FPos;
        bool r = false;
        for (const char* op : {"<>", "<=", ">=", "!=", "=", "<", ">"})
            if (Simbolo(op)) {
                r = true;
                break;
            }
        if (!r)
            r = Palavra("like") || Palavra("is") || Palavra("in") || (Palavra("not") && (Palavra("like") || Palavra("in")));
        FPos = salvo;
        return r;
    }
    PNo Operando()
    {
        Espacos();
        if (FPos >= FTexto.size())
            Erro();
        const QChar c = FTexto[FPos];
        if (c == u'\'') {
            QString s;
            ++FPos;
            for (;;) {
                if (FPos >= FTexto.size())
                    Erro();
                if (FTexto[FPos] == u'\'') {
                    if (FPos + 1 < FTexto.size() && FTexto[FPos + 1] == u'\'') {
                        s += u'\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                s += FTexto[FPos++];
            }
            PNo n = Novo(TNo::Constante);
            n->Constante = Variant(s);
            return n;
        }
        if (c.isDigit() || ((c == u'-' || c == u'.') && FPos + 1 < FTexto.size() && FTexto[FPos + 1].isDigit())) {
            const qsizetype ini = FPos++;
            while (FPos < FTexto.size() && (FTexto[FPos].isDigit() || FTexto[FPos] == u'.'))
                ++FPos;
            PNo n = Novo(TNo::Constante);
            n->Constante = Variant(FTexto.mid(ini, FPos - ini).toDouble());
            return n;
        }
        if (c == u'(') {
            ++FPos;
            PNo e = Operando();
            if (!Simbolo(")"))
                Erro();
            return e;
        }
        if (Palavra("null")) {
            PNo n = Novo(TNo::Constante);
            n->Constante = Variant::Null();
            return n;
        }
        if (Palavra("true") || Palavra("false")) {
            PNo n = Novo(TNo::Constante);
            n->Constante = Variant(FTexto.mid(FPos - 4, 4).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
            return n;
        }
        for (auto [nome, tipo] : {std::pair{"upper", TNo::Upper}, std::pair{"lower", TNo::Lower}}) {
            const qsizetype salvo = FPos;
            if (Palavra(nome) && Simbolo("(")) {
                PNo n = Novo(tipo);
                n->Filhos.push_back(Operando());
                if (!Simbolo(")"))
                    Erro();
                return n;
            }
            FPos = salvo;
        }
        QString nome;
        if (c == u'[' || c == u'"') {
            const QChar fim = c == u'[' ? u']' : u'"';
            const qsizetype f = FTexto.indexOf(fim, FPos + 1);
            if (f < 0)
                Erro();
            nome = FTexto.mid(FPos + 1, f - FPos - 1);
            FPos = f + 1;
        } else {
            const qsizetype ini = FPos;
            while (FPos < FTexto.size() && (FTexto[FPos].isLetterOrNumber() || FTexto[FPos] == u'_' || FTexto[FPos] == u'.'))
                ++FPos;
            nome = FTexto.mid(ini, FPos - ini);
        }
        const TField* campo = FDs.FindField(nome);
        if (!campo)
            throw EzvDataSet(QStringLiteral("Field '%1' not found").arg(nome));
        PNo n = Novo(TNo::Campo);
        n->Campo = campo->Index();
        return n;
    }

    Variant Valor(const No& n, int linha, bool semCaixa) const
    {
        switch (n.Tipo) {
        case TNo::Ou: return Variant(Valor(*n.Filhos[0], linha, semCaixa).ToBool() || Valor(*n.Filhos[1], linha, semCaixa).ToBool());
        case TNo::E: return Variant(Valor(*n.Filhos[0], linha, semCaixa).ToBool() && Valor(*n.Filhos[1], linha, semCaixa).ToBool());
        case TNo::Nao: return Variant(!Valor(*n.Filhos[0], linha, semCaixa).ToBool());
        case TNo::Campo: {
            const Variant v = FDs.ValorDaLinha(linha, *FDs.FCampos[static_cast<size_t>(n.Campo)]);
            return v;
        }
        case TNo::Constante: return n.Constante;
        case TNo::Upper: return Variant(VarToStr(Valor(*n.Filhos[0], linha, semCaixa)).toUpper());
        case TNo::Lower: return Variant(VarToStr(Valor(*n.Filhos[0], linha, semCaixa)).toLower());
        case TNo::EhNulo: return Variant(Valor(*n.Filhos[0], linha, semCaixa).IsNullOrEmpty());
        case TNo::NaoNulo: return Variant(!Valor(*n.Filhos[0], linha, semCaixa).IsNullOrEmpty());
        case TNo::Like: case TNo::NotLike: {
            const Variant a = Valor(*n.Filhos[0], linha, semCaixa);
            if (a.IsNullOrEmpty())
                return Variant(false);
            const bool r = casaLike(Texto(a), VarToStr(Valor(*n.Filhos[1], linha, semCaixa)), semCaixa);
            return Variant(n.Tipo == TNo::Like ? r : !r);
        }
        case TNo::In: {
            const Variant a = Valor(*n.Filhos[0], linha, semCaixa);
            bool achou = false;
            for (size_t i = 1; i < n.Filhos.size() && !achou; ++i)
                achou = !a.IsNullOrEmpty() && comparaValores(a, Valor(*n.Filhos[i], linha, semCaixa), semCaixa) == 0;
            return Variant(n.Op.isEmpty() ? achou : !achou);
        }
        case TNo::Compara: {
            const Variant a = Valor(*n.Filhos[0], linha, semCaixa), b = Valor(*n.Filhos[1], linha, semCaixa);
            if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) {
                const bool iguais = a.IsNullOrEmpty() && b.IsNullOrEmpty();
                if (n.Op == QLatin1String("="))
                    return Variant(iguais);
                if (n.Op == QLatin1String("<>") || n.Op == QLatin1String("!="))
                    return Variant(!iguais);
                return Variant(false);
            }
            const int c = comparaValores(ComoTextoSeTexto(a, b), ComoTextoSeTexto(b, a), semCaixa);
            if (n.Op == QLatin1String("=")) return Variant(c == 0);
            if (n.Op == QLatin1String("<>") || n.Op == QLatin1String("!=")) return Variant(c != 0);
            if (n.Op == QLatin1String("<")) return Variant(c < 0);
            if (n.Op == QLatin1String(">")) return Variant(c > 0);
            if (n.Op == QLatin1String("<=")) return Variant(c <= 0);
            return Variant(c >= 0);
        }
        }
        return Variant(false);
    }
    static QString Texto(const Variant& v)
    {
        if (const QString* s = v.Se<QString>())
            return *s;
        QByteArray b;
        textoNeutro(v, b);
        return QString::fromUtf8(b);
    }
    // A text compared with a date is read as a date; with a number, as a number; else both as texts.
    static Variant ComoTextoSeTexto(const Variant& v, const Variant& outro)
    {
        if (v.Se<QString>() && !outro.Se<QString>()) {
            try {
                if (outro.IsDate())
                    return Variant(v.ToDateTime());
                if (outro.IsNumeric())
                    return Variant(v.ToDouble());
            } catch (const std::exception&) {
            }
        }
        return v;
    }

    QString FTexto;
    const TzvDataSet& FDs;
    qsizetype FPos = 0;
    PNo FRaiz;
};

void TzvDataSet::TApagaFiltro::operator()(TFiltro* filtro) const noexcept { delete filtro; }

TzvDataSet::PFiltro TzvDataSet::CompilaFiltro(const QString& expressao) const
{
    return PFiltro(new TFiltro(expressao, *this));
}

bool TzvDataSet::PassaFiltro(int linha) const
{
    if (!FFiltrado || !FFiltroCompilado)
        return true;
    try {
        return FFiltroCompilado->Avalia(linha, FilterCaseInsensitive);
    } catch (const std::exception&) {
        return false;   // a value the expression cannot compare does not pass
    }
}

void TzvDataSet::SetFilter(const QString& expressao)
{
    if (expressao.trimmed().isEmpty())
        FFiltroCompilado.reset();
    else if (Active())
        FFiltroCompilado = CompilaFiltro(expressao);
    FFiltro = expressao;
    if (Active() && FState == dsBrowse && FFiltrado) {
        Reindexa();
        Notifica();
    }
}

void TzvDataSet::SetFiltered(bool filtrado)
{
    FFiltrado = filtrado;
    if (filtrado && Active() && !FFiltro.trimmed().isEmpty() && !FFiltroCompilado)
        FFiltroCompilado = CompilaFiltro(FFiltro);
    if (Active() && FState == dsBrowse) {
        Reindexa();
        Notifica();
    }
}
