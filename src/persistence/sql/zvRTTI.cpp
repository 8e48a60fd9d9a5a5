#include "persistence/sql/zvRTTI.h"

#include "persistence/sql/zvCacheMetaRTTI.h"
#include "persistence/values/zvExcecao.h"
#include "persistence/sql/zvSQLTexto.h"
#include "persistence/compression/zvUtils.h"

namespace zv {

namespace {

const QString kNull = QStringLiteral("null");

// Items joined by a separator; the last separator goes once something was appended, then (for most
// lists) one blank ends the text.
class Juntador {
public:
    Juntador(QString& aTexto, QLatin1String aSeparador) : FTexto(aTexto), FSeparador(aSeparador) {}
    void Adiciona(const QString& aItem)
    {
        FTexto += aItem;
        FTexto += FSeparador;
        FAlgum = true;
    }
    bool Algum() const { return FAlgum; }
    void Fecha(bool aBrancoFinal = true)
    {
        if (FAlgum)
            FTexto.chop(FSeparador.size());
        if (aBrancoFinal)
            FTexto += QLatin1Char(' ');
    }

private:
    QString& FTexto;
    QLatin1String FSeparador;
    bool FAlgum = false;
};

const QLatin1String kVirgula(", ");
const QLatin1String kAnd(" and ");
const QLatin1String kOr(" or ");

QString Aspas(const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); }

// The kind of a Variant's value, for Variant members rendered by what they hold.
bool TipoDoVariant(const Variant& v, TipoPropriedade& tipo)
{
    switch (v.Tipo()) {
    case Variant::TTipo::Boolean: tipo = TipoPropriedade::Boolean; return true;
    case Variant::TTipo::Integer: tipo = TipoPropriedade::Integer; return true;
    case Variant::TTipo::Int64: tipo = TipoPropriedade::Int64; return true;
    case Variant::TTipo::Double: tipo = TipoPropriedade::Double; return true;
    case Variant::TTipo::Currency: tipo = TipoPropriedade::Currency; return true;
    case Variant::TTipo::String: tipo = TipoPropriedade::String; return true;
    case Variant::TTipo::Date: tipo = TipoPropriedade::Date; return true;
    case Variant::TTipo::Time: tipo = TipoPropriedade::Time; return true;
    case Variant::TTipo::DateTime: tipo = TipoPropriedade::DateTime; return true;
    case Variant::TTipo::Bytes: tipo = TipoPropriedade::Bytes; return true;
    default: return false;
    }
}

// The value to write of one property, with the kind that decides its form; false when it has none
// (an empty Nullable, an unset Variant, or a kind without a column form).
bool ValorParaGravar(const Propriedade& p, const TzvEntidade& e, TipoPropriedade& tipo, Variant& valor)
{
    if (p.IsNullable()) {
        if (p.IsVazio(&e))
            return false;
        tipo = p.TipoNullable();
        valor = p.GetNullableVariant(e);
        return true;
    }
    valor = p.GetValueNullable(&e);
    if (p.Tipo() == TipoPropriedade::Variante)
        return TipoDoVariant(valor, tipo);
    tipo = p.Tipo();
    return !valor.IsEmpty();
}

} // namespace

QString MapeadorRTTI::ChaveCache(const QString& aFinalidade) const
{
    return FMeta.NomeQualificado() + (Fpg ? QLatin1String("|True|") : QLatin1String("|False|")) + aFinalidade;
}

namespace {
// A fragment that depends only on class and side: served from the cache when the caller's text is
// empty, built and stored on a miss; appended to the caller's text, uncached, otherwise.
template <class F> void Cacheado(const MapeadorRTTI& m, const QString& aFinalidade, QString& aTexto, F aConstroi)
{
    if (!aTexto.isEmpty()) {
        aConstroi(aTexto);
        return;
    }
    const QString chave = m.ChaveCache(aFinalidade);
    if (TCacheMetaRTTI::Obter(chave, aTexto))
        return;
    aConstroi(aTexto);
    TCacheMetaRTTI::Guardar(chave, aTexto);
}
QLatin1String TextoBool(bool v) { return v ? QLatin1String("True") : QLatin1String("False"); }
} // namespace

// ---- lists ----

void MapeadorRTTI::FieldsSelect(QString& aFields) const
{
    Cacheado(*this, QStringLiteral("FieldsSelect"), aFields, [this](QString& t) {
        Juntador j(t, kVirgula);
        for (const Propriedade& p : FMeta.Propriedades())
            if (p.CampoSelect(Fpg))
                j.Adiciona(p.GetCampoSelect(Fpg));
        j.Fecha();
    });
}

void MapeadorRTTI::FieldsSelect(const std::vector<QString>& aCampos, QString& aFields) const
{
    Juntador j(aFields, kVirgula);
    for (const QString& nome : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(nome);
        if (p && p->CampoSelect(Fpg))
            j.Adiciona(p->GetCampoSelect(Fpg));
    }
    j.Fecha();
}

void MapeadorRTTI::FieldsSelect(const std::vector<TCampoAgrupado>& aCampos, QString& aFields) const
{
    Juntador j(aFields, kVirgula);
    for (const TCampoAgrupado& item : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(item.Nome);
        if (!p || !p->CampoSelect(Fpg))
            continue;
        const QString& coluna = p->GetNomeColuna(Fpg, true);
        QString expressao;
        switch (item.Tipo) {
        case TCATMin: expressao = QLatin1String("min(") + coluna + QLatin1Char(')'); break;
        case TCATMax: expressao = QLatin1String("max(") + coluna + QLatin1Char(')'); break;
        case TCATSum: expressao = QLatin1String("sum(") + coluna + QLatin1Char(')'); break;
        case TCATNenhum: expressao = coluna; break;
        }
        j.Adiciona(expressao + QLatin1String(" as ") + p->GetNomeField(Fpg));
    }
    j.Fecha();
}

void MapeadorRTTI::GroupFields(const std::vector<TCampoAgrupado>& aCampos, QString& aGroup) const
{
    Juntador j(aGroup, kVirgula);
    for (const TCampoAgrupado& item : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(item.Nome);
        if (p && p->CampoSelect(Fpg) && item.Tipo == TCATNenhum)
            j.Adiciona(p->GetNomeColuna(Fpg, true));
    }
    j.Fecha();
}

void MapeadorRTTI::FieldsOrder(const std::vector<TCampoOrder>& aCampos, QString& aOrder) const
{
    Juntador j(aOrder, kVirgula);
    for (const TCampoOrder& item : aCampos) {
        QString coluna;
        if (item.Raw) {
            if (!FMeta.FindPropertyByCampo(item.Nome) && !sql::IdentificadorSimples(item.Nome))
                throw Exception(QStringLiteral("Ordenação inválida: [") + item.Nome
                                + QStringLiteral("] não é o nome de uma coluna"));
            coluna = item.Nome;
        } else {
            const Propriedade* p = FMeta.FindPropertyByCampo(item.Nome);
            if (!p || !p->CampoSelect(Fpg))
                continue;
            coluna = p->GetNomeColuna(Fpg, item.AdicionaAlias);
        }
        j.Adiciona(coluna + (item.Tipo == tcoCrescente ? QLatin1String(" asc") : QLatin1String(" desc")));
    }
    if (j.Algum())
        j.Fecha();
}

void MapeadorRTTI::FieldsInsert(bool IgnoreAutoInc, QString& aFields) const
{
    Cacheado(*this, QLatin1String("FieldsInsert") + TextoBool(IgnoreAutoInc), aFields, [&](QString& t) {
        Juntador j(t, kVirgula);
        for (const Propriedade& p : FMeta.Propriedades())
            if (p.CampoInsert(IgnoreAutoInc, Fpg))
                j.Adiciona(p.GetNomeColuna(Fpg, false));
        j.Fecha();
    });
}

int MapeadorRTTI::QtdCamposInsert(bool IgnoreAutoInc) const
{
    const QString chave = ChaveCache(QLatin1String("QtdCamposInsert") + TextoBool(IgnoreAutoInc));
    QString texto;
    if (!TCacheMetaRTTI::Obter(chave, texto)) {
        int n = 0;
        for (const Propriedade& p : FMeta.Propriedades())
            if (p.CampoInsert(IgnoreAutoInc, Fpg))
                ++n;
        texto = QString::number(n);
        TCacheMetaRTTI::Guardar(chave, texto);
    }
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : 0;
}

void MapeadorRTTI::FieldsChave(QString& aFields) const
{
    Cacheado(*this, QStringLiteral("FieldsChave"), aFields, [this](QString& t) {
        Juntador j(t, kVirgula);
        for (const Propriedade& p : FMeta.Propriedades())
            if (p.IsPK(Fpg))
                j.Adiciona(p.GetNomeColuna(Fpg, true));
        j.Fecha();
    });
}

void MapeadorRTTI::OrderByPKs(QString& aOrder) const
{
    aOrder.clear();
    Cacheado(*this, QStringLiteral("OrderByPKs"), aOrder, [this](QString& t) {
        Juntador j(t, kVirgula);
        for (const Propriedade& p : FMeta.Propriedades())
            if (p.IsPK(Fpg))
                j.Adiciona(p.GetNomeColuna(Fpg, true));
        j.Fecha();
    });
}

void MapeadorRTTI::FieldsUpsert(bool IgnoreAutoInc, QString& aUpsert) const
{
    if (Fpg) {
        aUpsert.clear();
        return;
    }
    Cacheado(*this, QLatin1String("FieldsUpsert") + TextoBool(IgnoreAutoInc), aUpsert, [&](QString& t) {
        Juntador j(t, kVirgula);
        for (const Propriedade& p : FMeta.Propriedades()) {
            const QString& coluna = p.GetNomeMy();
            if (p.CampoInsert(IgnoreAutoInc, false))
                j.Adiciona(coluna + QLatin1String(" = VALUES(") + coluna + QLatin1Char(')'));
            else if (p.IsAutoIncMy())
                j.Adiciona(coluna + QLatin1String(" = LAST_INSERT_ID(") + coluna + QLatin1Char(')'));
        }
        j.Fecha();
    });
}

namespace {
QString ValorDe(const MapeadorRTTI& m, const Propriedade& p, const TzvEntidade& e, TzvParams* AParams)
{
    return AParams ? m.AddParametroPropriedade(p, e, *AParams) : m.ValorSQLPropriedade(p, e, false);
}
} // namespace

void MapeadorRTTI::FieldsUpdate(const TzvEntidade& aValue, QString& aFieldsUpdate, TzvParams* AParams) const
{
    Juntador j(aFieldsUpdate, kVirgula);
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.CampoUpdate(Fpg))
            j.Adiciona(p.GetNomeColuna(Fpg, false) + QLatin1String(" = ") + ValorDe(*this, p, aValue, AParams));
    j.Fecha();
}

void MapeadorRTTI::FieldsUpdate(const TzvEntidade& aValue, const std::vector<QString>& aCampos,
                                QString& aFieldsUpdate, TzvParams* AParams) const
{
    Juntador j(aFieldsUpdate, kVirgula);
    for (const QString& nome : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(nome);
        if (p && p->CampoUpdate(Fpg))
            j.Adiciona(p->GetNomeColuna(Fpg, false) + QLatin1String(" = ") + ValorDe(*this, *p, aValue, AParams));
    }
    j.Fecha();
}

void MapeadorRTTI::FieldsUpdate(const std::vector<TCampoValor>& aCampos, QString& aFieldsUpdate,
                                TzvParams* AParams) const
{
    Juntador j(aFieldsUpdate, kVirgula);
    for (const TCampoValor& item : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(item.Nome);
        if (!p || p->IsIgnore(Fpg))
            continue;
        j.Adiciona(AParams ? item.GetSetValues(Fpg, *p, false, *AParams) : item.GetSetValues(Fpg, *p, false));
    }
    j.Fecha();
}

void MapeadorRTTI::ValuesInsert(bool IgnoreAutoInc, const TzvEntidade& Item, QString& aValues,
                                TzvParams* AParams) const
{
    aValues += QLatin1Char('(');
    Juntador j(aValues, kVirgula);
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.CampoInsert(IgnoreAutoInc, Fpg))
            j.Adiciona(ValorDe(*this, p, Item, AParams));
    j.Fecha(false);
    aValues += QLatin1Char(')');
}

void MapeadorRTTI::ValuesInsert(bool IgnoreAutoInc, const std::vector<const TzvEntidade*>& Lista, QString& aValues,
                                TzvParams* AParams) const
{
    std::vector<const Propriedade*> props;
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.CampoInsert(IgnoreAutoInc, Fpg))
            props.push_back(&p);
    Juntador linhas(aValues, kVirgula);
    for (const TzvEntidade* item : Lista) {
        QString linha = QStringLiteral("(");
        Juntador j(linha, kVirgula);
        for (const Propriedade* p : props)
            j.Adiciona(ValorDe(*this, *p, *item, AParams));
        j.Fecha(false);
        linha += QLatin1Char(')');
        linhas.Adiciona(linha);
    }
    linhas.Fecha();
}

void MapeadorRTTI::WhereChave(const TzvEntidade& aEntity, bool AliasTable, QString& aWhereChave,
                              TzvParams* AParams) const
{
    Juntador j(aWhereChave, kAnd);
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.IsPK(Fpg))
            j.Adiciona(p.GetNomeColuna(Fpg, AliasTable) + QLatin1String(" = ") + ValorDe(*this, p, aEntity, AParams));
    j.Fecha();
}

void MapeadorRTTI::WhereUpdate(const std::vector<TCampoValor>& aCampos, QString& aWhereUpdate,
                               TzvParams* AParams) const
{
    Juntador j(aWhereUpdate, kAnd);
    for (const TCampoValor& item : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(item.Nome);
        if (!p || p->IsIgnore(Fpg))
            continue;
        j.Adiciona(AParams ? item.GetWhere(Fpg, *p, false, *AParams) : item.GetWhere(Fpg, *p, false));
    }
    j.Fecha();
}

void MapeadorRTTI::AddWhere(const std::vector<TCampoValor>& aCampos, TTipoAddWhere aTipo, QString& aWhere,
                            TzvParams* AParams) const
{
    aWhere += QLatin1Char('(');
    Juntador j(aWhere, aTipo == tAddAnd ? kAnd : kOr);
    for (const TCampoValor& item : aCampos) {
        const Propriedade* p = FMeta.FindPropertyByCampo(item.Nome);
        if (!p || p->IsIgnore(Fpg))
            continue;
        j.Adiciona(AParams ? item.GetWhere(Fpg, *p, true, *AParams) : item.GetWhere(Fpg, *p, true));
    }
    j.Fecha(false);
    aWhere += QLatin1Char(')');
}

// ---- other texts ----

void MapeadorRTTI::TableName(QString& aTableName, bool SetAlias) const
{
    const Tabela* tabela = FMeta.GetTabela();
    if (!tabela)
        return;
    auto constroi = [&](QString& t) {
        t = (Fpg ? tabela->NamePg : tabela->NameMy).toLower();
        if (SetAlias && !tabela->Alias.isEmpty())
            t += QLatin1Char(' ') + tabela->Alias.toLower();
    };
    if (!aTableName.isEmpty()) {
        constroi(aTableName);
        return;
    }
    Cacheado(*this, QLatin1String("TableName") + TextoBool(SetAlias), aTableName, constroi);
}

void MapeadorRTTI::JoinTables(QString& aJoinTables) const
{
    aJoinTables.clear();
    Cacheado(*this, QStringLiteral("JoinTables"), aJoinTables, [this](QString& t) {
        if (Fpg && FMeta.GetRelacionamentoPg())
            t = FMeta.GetRelacionamentoPg()->Join.toLower();
        else if (!Fpg && FMeta.GetRelacionamentoMy())
            t = FMeta.GetRelacionamentoMy()->Join.toLower();
    });
}

QString MapeadorRTTI::GetNomeCampo(const QString& aCampo) const
{
    if (const Propriedade* p = FMeta.FindPropertyByCampo(aCampo))
        return p->GetNomeColuna(Fpg, false);
    if (!sql::IdentificadorSimples(aCampo))
        throw Exception(QStringLiteral("Nome de coluna inválido: [") + aCampo + QStringLiteral("]"));
    return aCampo.toLower();
}

bool MapeadorRTTI::TemEmpresaID() const { return FMeta.FindPropertyByCampo(QStringLiteral("empresa_id")) != nullptr; }

QString MapeadorRTTI::GetValueFromName(const TzvEntidade& aEntity, const QString& aNome) const
{
    const Propriedade* p = FMeta.FindPropertyByCampo(aNome);
    return p ? ValorSQLPropriedade(*p, aEntity, true) : QString();
}

// ---- values ----

QString MapeadorRTTI::ValorSQLPropriedade(const Propriedade& aProp, const TzvEntidade& aEntity, bool aExibicao) const
{
    TipoPropriedade tipo;
    Variant v;
    if (!ValorParaGravar(aProp, aEntity, tipo, v))
        return kNull;
    const QChar separador = aExibicao ? QLatin1Char(',') : QLatin1Char('.');
    switch (tipo) {
    case TipoPropriedade::Integer:
    case TipoPropriedade::Int64:
    case TipoPropriedade::Enumeracao: {
        const int64_t n = v.ToInt64();
        if (aProp.IsFK(Fpg) && n == 0)
            return kNull;
        return QString::number(n);
    }
    case TipoPropriedade::Boolean: {
        const bool b = v.ToBool();
        if (aExibicao)
            return b ? QStringLiteral("Sim") : QStringLiteral("Não");
        if (!b && aProp.IsBooleanFalseNull())
            return kNull;
        if (Fpg)
            return b ? QStringLiteral("'true'") : QStringLiteral("'false'");
        return b ? QStringLiteral("1") : QStringLiteral("0");
    }
    case TipoPropriedade::DateTime: {
        const double d = v.ToDateTime().Valor;
        if (d == 0.0)
            return kNull;
        return aExibicao ? sql::DataHoraExibicao(d) : Aspas(sql::DataHoraSQL(d));
    }
    case TipoPropriedade::Date: {
        const double d = v.ToDateTime().Valor;
        return aExibicao ? sql::DataExibicao(d) : Aspas(sql::DataSQL(d));
    }
    case TipoPropriedade::Time: {
        const double d = v.ToDateTime().Valor;
        return aExibicao ? sql::HoraSQL(d) : Aspas(sql::HoraSQL(d));
    }
    case TipoPropriedade::Double:
    case TipoPropriedade::Currency: {
        const double d = v.ToDouble();
        if (d == 0.0 && aProp.IsDoubleZeroNull())
            return kNull;
        const int p = aProp.GetPrecision();
        return p > 0 ? sql::FormataFixo(d, p, separador) : sql::FormataGeral(d, separador);
    }
    case TipoPropriedade::Bytes:
        return aExibicao ? QString::fromLatin1(v.ToBytes().toBase64()) : sql::LiteralBytes(v.ToBytes(), Fpg);
    default: {
        // Texts: cut to the column's size first, then cleaned, so a doubled backslash is never split.
        QString t = v.ToString();
        if (aProp.GetMaxSize() > 0)
            t = CopiaInicio(t, aProp.GetMaxSize());
        if (aProp.IsFotoBytea() && !aExibicao) {
            // The property carries the picture as Base64; the column takes the bytes.
            if (t.isEmpty() && aProp.IsVazioNull())
                return kNull;
            return sql::LiteralBytes(sql::Base64ParaBytes(t), Fpg);
        }
        t = LimpaTextoSQL(t, Fpg);
        if (aExibicao)
            return t;
        if (aProp.IsVazioNull() && t.isEmpty())
            return kNull;
        return Aspas(t);
    }
    }
}

void MapeadorRTTI::ValorParametroPropriedade(const Propriedade& aProp, const TzvEntidade& aEntity, Variant& aValor,
                                             TFieldType& aTipo) const
{
    aValor = Variant::Null();
    aTipo = ftString;
    TipoPropriedade tipo;
    Variant v;
    if (!ValorParaGravar(aProp, aEntity, tipo, v))
        return;
    switch (tipo) {
    case TipoPropriedade::Integer:
    case TipoPropriedade::Enumeracao: {
        aTipo = ftInteger;
        const int n = v.ToInt();
        if (!(aProp.IsFK(Fpg) && n == 0))
            aValor = Variant(n);
        return;
    }
    case TipoPropriedade::Int64: {
        aTipo = ftLargeint;
        const int64_t n = v.ToInt64();
        if (!(aProp.IsFK(Fpg) && n == 0))
            aValor = Variant(static_cast<long long>(n));
        return;
    }
    case TipoPropriedade::Boolean: {
        aTipo = ftBoolean;
        const bool b = v.ToBool();
        if (b || !aProp.IsBooleanFalseNull())
            aValor = Variant(b);
        return;
    }
    case TipoPropriedade::DateTime: {
        aTipo = ftDateTime;
        const TDateTime d = v.ToDateTime();
        if (!d.IsZero())
            aValor = Variant(sql::SemMilissegundos(d));
        return;
    }
    case TipoPropriedade::Date:
        aTipo = ftDate;
        aValor = Variant(v.ToDate());
        return;
    case TipoPropriedade::Time:
        aTipo = ftTime;
        aValor = Variant(v.ToTime());
        return;
    case TipoPropriedade::Double:
    case TipoPropriedade::Currency: {
        aTipo = ftFloat;
        const double d = v.ToDouble();
        if (d == 0.0 && aProp.IsDoubleZeroNull())
            return;
        const int p = aProp.GetPrecision();
        aValor = Variant(p >= 1 && p <= 15 ? sql::Arredonda(d, p) : d);
        return;
    }
    case TipoPropriedade::Bytes:
        aTipo = ftBlob;
        aValor = Variant(v.ToBytes());
        return;
    default: {
        QString t = v.ToString();
        if (aProp.GetMaxSize() > 0)
            t = CopiaInicio(t, aProp.GetMaxSize());
        if (aProp.IsVazioNull() && t.isEmpty())
            return;
        if (aProp.IsFotoBytea()) {
            // The property carries the picture as Base64; the column takes the bytes.
            aTipo = ftBlob;
            aValor = Variant(sql::Base64ParaBytes(t));
            return;
        }
        aValor = Variant(std::move(t));
        return;
    }
    }
}

QString MapeadorRTTI::AddParametroPropriedade(const Propriedade& aProp, const TzvEntidade& aEntity,
                                              TzvParams& AParams) const
{
    TzvParam p;
    p.Nome = QStringLiteral("p_") + QString::number(AParams.size());
    ValorParametroPropriedade(aProp, aEntity, p.Valor, p.Tipo);
    const QString ref = QLatin1Char(':') + p.Nome;
    AParams.push_back(std::move(p));
    return ref;
}

// ---- records ----

namespace {
bool TemFormaDeColuna(const Propriedade& p)
{
    const TipoPropriedade t = p.Tipo();
    return t != TipoPropriedade::Blob && t != TipoPropriedade::Objeto && t != TipoPropriedade::ListaObjetos
        && !EhTipoArray(t);
}
} // namespace

std::vector<TzvParPropCampo> MapeadorRTTI::ParesDoResultado(const izvResultado& aDataSet) const
{
    std::vector<TzvParPropCampo> pares;
    for (const Propriedade& p : FMeta.Propriedades()) {
        if (!TemFormaDeColuna(p))
            continue;
        const int coluna = aDataSet.IndiceColuna(p.GetNomeField(Fpg));
        if (coluna >= 0)
            pares.push_back({&p, coluna, aDataSet.TipoColuna(coluna), p.IsNullable(), p.IsFotoBytea(), p.IsPfx(Fpg)});
    }
    return pares;
}

void MapeadorRTTI::CopiaLinha(const std::vector<TzvParPropCampo>& aPares, const izvResultado& aDataSet, int aLinha,
                              TzvEntidade& aEntity) const
{
    for (const TzvParPropCampo& par : aPares)
        par.Prop->SetValueFromFieldFlags(aDataSet, aLinha, par.Campo, par.TipoCampo, par.Pfx, par.FotoBytea, par.Nullable,
                                         aEntity);
}

void MapeadorRTTI::DataSetToEntity(const izvResultado& aDataSet, int aLinha, TzvEntidade& aEntity) const
{
    CopiaLinha(ParesDoResultado(aDataSet), aDataSet, aLinha, aEntity);
}

void MapeadorRTTI::EntityToDataSet(izvLinhaEditavel& aDataSet, const TzvEntidade& aEntity, bool IgnorePKPg) const
{
    for (const Propriedade& p : FMeta.Propriedades()) {
        if (!TemFormaDeColuna(p))
            continue;
        const int c = aDataSet.IndiceColuna(p.GetNomeField(Fpg));
        if (c < 0 || aDataSet.SomenteLeitura(c) || (IgnorePKPg && p.IsPKPg()))
            continue;

        Variant valor = p.IsNullable() ? p.GetNullableVariant(aEntity) : p.GetValueNullable(&aEntity);
        if (p.IsFotoBytea() && !valor.IsNullOrEmpty())
            valor = Variant(sql::Base64ParaBytes(valor.ToString()));
        aDataSet.Grava(c, valor);

        const Variant gravado = aDataSet.Valor(c);
        auto limpa = [&] { aDataSet.Grava(c, Variant::Null()); };
        if (p.IsVazioNull() && VarToStr(gravado).isEmpty())
            limpa();
        if (p.IsDoubleZeroNull() && VarToStr(gravado) == QLatin1String("0"))
            limpa();
        if (p.IsFK(Fpg) && !gravado.IsNullOrEmpty()) {
            bool zero = false;
            try {
                zero = gravado.ToInt64() == 0;
            } catch (const Exception&) {
            }
            if (zero)
                limpa();
        }
        const TFieldType tipo = aDataSet.TipoColuna(c);
        const bool campoData = tipo == ftDateTime || tipo == ftTimeStamp || tipo == ftDate || tipo == ftTime;
        if (campoData && !gravado.IsNullOrEmpty()) {
            bool zero = false;
            try {
                zero = gravado.ToDateTime().IsZero();
            } catch (const Exception&) {
            }
            if (zero)
                limpa();
        }
        if (p.Tipo() == TipoPropriedade::Boolean) {
            const bool b = p.Ref<bool>(aEntity);
            if (b)
                aDataSet.Grava(c, Variant(true));
            else if (p.IsBooleanFalseNull())
                limpa();
            else
                aDataSet.Grava(c, Variant(false));
        }
    }
}

void MapeadorRTTI::SetEmpresaID(int EmpresaID, TzvEntidade& aEntity) const
{
    if (const Propriedade* p = FMeta.FindPropertyByCampo(QStringLiteral("empresa_id")))
        p->SetValueFromVariant(Variant(EmpresaID), aEntity);
}

// ---- generated keys ----

namespace {
bool EhChaveInteira(const Propriedade& p)
{
    return p.Tipo() == TipoPropriedade::Integer || p.Tipo() == TipoPropriedade::Int64;
}
} // namespace

bool MapeadorRTTI::PKPgParaGerar(const TzvEntidade& aEntity, QString& aTabela, QString& aColuna) const
{
    if (!Fpg)
        return false;
    for (const Propriedade& p : FMeta.Propriedades()) {
        if (!p.IsPKPg() || !EhChaveInteira(p))
            continue;
        if (p.GetValueNullable(&aEntity).ToInt64() != 0)
            return false;
        aTabela.clear();
        TableName(aTabela, false);
        aColuna = p.GetNomeColuna(true, false);
        return true;
    }
    return false;
}

void MapeadorRTTI::SetPKPg(TzvEntidade& aEntity, int64_t AId) const
{
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.IsPKPg() && EhChaveInteira(p)) {
            p.SetValueFromVariant(Variant(static_cast<long long>(AId)), aEntity);
            return;
        }
}

void MapeadorRTTI::SetPKPgNaEntidade(const izvResultado& aDataSet, int aLinha, TzvEntidade& aEntity) const
{
    if (!Fpg)
        return;
    for (const Propriedade& p : FMeta.Propriedades()) {
        if (!p.IsPKPg() || p.GetNomeColuna(true, false) == QLatin1String("empresa_id"))
            continue;
        const int c = aDataSet.IndiceColuna(p.GetNomeField(true));
        if (c >= 0 && !aDataSet.IsNull(aLinha, c))
            p.SetValueFromField(true, aDataSet, aLinha, c, aEntity);
    }
}

int64_t MapeadorRTTI::GetAutoIncMy(const TzvEntidade& aEntity) const
{
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.IsAutoIncMy()) {
            const Variant v = p.GetValueNullable(&aEntity);
            return v.IsNumeric() ? v.ToInt64() : 0;
        }
    return 0;
}

void MapeadorRTTI::SetAutoIncMY(int64_t idItem, TzvEntidade& aEntity) const
{
    for (const Propriedade& p : FMeta.Propriedades())
        if (p.IsAutoIncMy())
            p.SetValueFromVariant(Variant(static_cast<long long>(idItem)), aEntity);
}

void CopyObject(const TzvEntidade& Source, TzvEntidade& Dest)
{
    const Metadados& origem = Source.GetMetadados();
    const Metadados& destino = Dest.GetMetadados();
    if (&origem == &destino) {
        for (const Propriedade& p : origem.Propriedades())
            p.CopiaValor(Source, p, Dest);
        return;
    }
    for (const Propriedade& p : origem.Propriedades())
        if (const Propriedade* d = destino.FindPropertyByName(p.Nome()))
            p.CopiaValor(Source, *d, Dest);
}

} // namespace zv
