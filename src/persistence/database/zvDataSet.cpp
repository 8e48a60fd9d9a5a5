#include "persistence/database/zvDataSet.h"

#include "persistence/database/zvDataSetInterno.h"

#include "persistence/database/zvTransacao.h"
#include "persistence/compression/zvUtils.h"
#include "platform/Regional.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

// ---------------------------------------------------------------------------------------------------------
// Values between the server's text and Variant.
namespace {

// Type OIDs of the PostgreSQL catalog.
enum : unsigned {
    oidBool = 16, oidBytea = 17, oidChar = 18, oidName = 19, oidInt8 = 20, oidInt2 = 21, oidInt4 = 23,
    oidText = 25, oidOid = 26, oidXml = 142, oidJson = 114, oidFloat4 = 700, oidFloat8 = 701, oidMoney = 790,
    oidBpchar = 1042, oidVarchar = 1043, oidDate = 1082, oidTime = 1083, oidTimestamp = 1114,
    oidTimestamptz = 1184, oidInterval = 1186, oidTimetz = 1266, oidNumeric = 1700, oidUuid = 2950,
    oidJsonb = 3802,
};

} // namespace

TFieldType zv::TipoDoOid(unsigned oid, int modificador, int& tamanho)
{
    tamanho = 0;
    switch (oid) {
    case oidBool: return ftBoolean;
    case oidInt2: return ftSmallint;
    case oidInt4: return ftInteger;
    case oidInt8: case oidOid: return ftLargeint;
    case oidFloat4: case oidFloat8: case oidNumeric: return ftFloat;
    case oidMoney: return ftCurrency;
    case oidDate: return ftDate;
    case oidTime: case oidTimetz: return ftTime;
    case oidTimestamp: case oidTimestamptz: return ftDateTime;
    case oidBytea: return ftBlob;
    case oidVarchar: case oidBpchar:
        if (modificador > 4) {
            tamanho = modificador - 4;
            return ftString;
        }
        return ftMemo;
    case oidChar: tamanho = 1; return ftString;
    case oidName: tamanho = 63; return ftString;
    case oidUuid: tamanho = 36; return ftGuid;
    default: return ftMemo;   // text, json, xml, intervals and the rest read as text
    }
}


namespace zv::dataset {

inline bool lerInt64(const char* p, int n, int64_t& v)
{
    auto r = std::from_chars(p, p + n, v);
    return r.ec == std::errc() && r.ptr == p + n;
}

inline bool lerDouble(const char* p, int n, double& v)
{
    auto r = std::from_chars(p, p + n, v);
    if (r.ec == std::errc() && r.ptr == p + n)
        return true;
    // "NaN", "Infinity", "-Infinity", and numbers from_chars refuses (out of range)
    const QByteArray t = QByteArray::fromRawData(p, n).trimmed().toLower();
    if (t == "nan") { v = std::nan(""); return true; }
    if (t == "infinity") { v = HUGE_VAL; return true; }
    if (t == "-infinity") { v = -HUGE_VAL; return true; }
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

inline int digitos(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// "yyyy-mm-dd", "hh:mm:ss[.ffffff]", "yyyy-mm-dd hh:mm:ss[.ffffff][+zz[:zz]]"; any zone suffix is the
// session's own, which is the process's, so it is dropped.
bool lerData(const char* p, int n, double& dias)
{
    if (n < 10 || p[4] != '-' || p[7] != '-')
        return false;
    return zv::datas::TryEncodeDate(digitos(p, 4), digitos(p + 5, 2), digitos(p + 8, 2), dias);
}

bool lerHora(const char* p, int n, double& fracao)
{
    if (n < 8 || p[2] != ':' || p[5] != ':')
        return false;
    int ms = 0;
    if (n > 9 && p[8] == '.') {
        int casas = 0;
        for (int i = 9; i < n && casas < 3 && p[i] >= '0' && p[i] <= '9'; ++i, ++casas)
            ms = ms * 10 + (p[i] - '0');
        for (; casas < 3; ++casas)
            ms *= 10;
    }
    int h = digitos(p, 2);
    if (h == 24) {   // "24:00:00" is the end of the day
        fracao = 1.0;
        return true;
    }
    return zv::datas::TryEncodeTime(h, digitos(p + 3, 2), digitos(p + 6, 2), ms, fracao);
}

bool lerDataHora(const char* p, int n, double& valor)
{
    double dias = 0, fracao = 0;
    if (!lerData(p, n, dias))
        return false;
    if (n >= 19 && !lerHora(p + 11, n - 11, fracao))
        return false;
    valor = zv::datas::Compoe(dias, fracao);
    return true;
}

QByteArray deHex(const char* p, int n)
{
    if (n >= 2 && p[0] == '\\' && p[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(p + 2, n - 2));
    // escape format (bytea_output = escape): octal escapes and doubled backslashes
    QByteArray r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (p[i] == '\\' && i + 1 < n && p[i + 1] == '\\') {
            r += '\\';
            ++i;
        } else if (p[i] == '\\' && i + 3 < n) {
            r += static_cast<char>(((p[i + 1] - '0') << 6) | ((p[i + 2] - '0') << 3) | (p[i + 3] - '0'));
            i += 3;
        } else {
            r += p[i];
        }
    }
    return r;
}

Variant valorDoTexto(TFieldType tipo, const char* p, int n)
{
    if (zv::EhTipoInteiro(tipo)) {
        int64_t v = 0;
        if (!lerInt64(p, n, v))
            return Variant(QString::fromUtf8(p, n));
        if (tipo == ftLargeint)
            return Variant(static_cast<long long>(v));
        return Variant(static_cast<int>(v));
    }
    switch (tipo) {
    case ftFloat: case ftBCD: case ftFMTBcd: {
        double v = 0;
        return lerDouble(p, n, v) ? Variant(v) : Variant(QString::fromUtf8(p, n));
    }
    case ftCurrency: {
        // money text carries the server's currency format; keep the digits, sign and decimal point
        QByteArray t;
        for (int i = 0; i < n; ++i)
            if ((p[i] >= '0' && p[i] <= '9') || p[i] == '.' || p[i] == '-')
                t += p[i];
        return Variant(::Currency(t.toDouble()));
    }
    case ftBoolean: return Variant(n > 0 && (p[0] == 't' || p[0] == 'T' || p[0] == '1'));
    case ftDate: {
        double d = 0;
        return lerData(p, n, d) ? Variant(TDate(d)) : Variant(TDate());
    }
    case ftTime: {
        double d = 0;
        return lerHora(p, n, d) ? Variant(TTime(d)) : Variant(TTime());
    }
    case ftDateTime: case ftTimeStamp: {
        double d = 0;
        return lerDataHora(p, n, d) ? Variant(TDateTime(d)) : Variant(TDateTime());
    }
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic: return Variant(deHex(p, n));
    default: return Variant(QString::fromUtf8(p, n));
    }
}

void doubleParaTexto(double v, QByteArray& saida)
{
    if (std::isnan(v)) { saida = "NaN"; return; }
    if (std::isinf(v)) { saida = v > 0 ? "Infinity" : "-Infinity"; return; }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    saida = QByteArray(buf, static_cast<int>(r.ptr - buf));
}

void dataParaTexto(double valor, bool comData, bool comHora, QByteArray& saida)
{
    char buf[40];
    int n = 0;
    if (comData) {
        const QDate d = zv::datas::ParaQDate(valor);
        n += std::snprintf(buf + n, sizeof buf - n, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    }
    if (comHora) {
        if (comData)
            buf[n++] = ' ';
        const QTime t = zv::datas::ParaQTime(valor);
        n += std::snprintf(buf + n, sizeof buf - n, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
        if (t.msec())
            n += std::snprintf(buf + n, sizeof buf - n, ".%03d", t.msec());
    }
    saida = QByteArray(buf, n);
}

// The value as the server reads it, by the value's own kind.
bool textoNeutro(const Variant& v, QByteArray& saida)
{
    switch (v.Tipo()) {
    case Variant::TTipo::Empty: case Variant::TTipo::Null: return false;
    case Variant::TTipo::Boolean: saida = *v.Se<bool>() ? "true" : "false"; return true;
    case Variant::TTipo::Integer: saida = QByteArray::number(*v.Se<int32_t>()); return true;
    case Variant::TTipo::Int64: saida = QByteArray::number(static_cast<qlonglong>(*v.Se<int64_t>())); return true;
    case Variant::TTipo::Double: doubleParaTexto(*v.Se<double>(), saida); return true;
    case Variant::TTipo::Currency: saida = v.Se<::Currency>()->Texto(QLatin1Char('.')).toLatin1(); return true;
    case Variant::TTipo::String: saida = v.Se<QString>()->toUtf8(); return true;
    case Variant::TTipo::Date: dataParaTexto(v.Se<TDate>()->Valor, true, false, saida); return true;
    case Variant::TTipo::Time: dataParaTexto(v.Se<TTime>()->Valor, false, true, saida); return true;
    case Variant::TTipo::DateTime: dataParaTexto(v.Se<TDateTime>()->Valor, true, true, saida); return true;
    case Variant::TTipo::Bytes: saida = "\\x" + v.Se<QByteArray>()->toHex(); return true;
    }
    return false;
}

QString textoRegional(const Variant& v)
{
    switch (v.Tipo()) {
    case Variant::TTipo::Empty: case Variant::TTipo::Null: return QString();
    case Variant::TTipo::Boolean: return *v.Se<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::TTipo::Double: {
        QByteArray t;
        doubleParaTexto(*v.Se<double>(), t);
        return QString::fromLatin1(t).replace(u'.', zv::Regional::SeparadorDecimal);
    }
    case Variant::TTipo::Currency: return v.Se<::Currency>()->ToString();
    case Variant::TTipo::String: return *v.Se<QString>();
    case Variant::TTipo::Date: return zv::Regional::FormataData(v.Se<TDate>()->ToQDate());
    case Variant::TTipo::Time: return zv::Regional::FormataHora(v.Se<TTime>()->ToQTime());
    case Variant::TTipo::DateTime: {
        const TDateTime dt = *v.Se<TDateTime>();
        return dt.HasTime() ? zv::Regional::FormataDataHora(dt.ToQDateTime()) : zv::Regional::FormataData(dt.ToQDate());
    }
    case Variant::TTipo::Bytes: return QString::fromUtf8(*v.Se<QByteArray>());
    default: return VarToStr(v);
    }
}

// The value converted to a field's type (as assigning it to the field does).
Variant converteParaCampo(const Variant& v, TFieldType tipo, int tamanho)
{
    if (v.IsNullOrEmpty())
        return Variant::Null();
    if (zv::EhTipoInteiro(tipo))
        return tipo == ftLargeint ? Variant(static_cast<long long>(v.ToInt64())) : Variant(v.ToInt());
    switch (tipo) {
    case ftFloat: case ftBCD: case ftFMTBcd: return Variant(v.ToDouble());
    case ftCurrency: return Variant(v.ToCurrency());
    case ftBoolean: return Variant(v.ToBool());
    case ftDate: return Variant(TDate(std::floor(v.ToDateTime().Valor)));
    case ftTime: return Variant(v.ToTime());
    case ftDateTime: case ftTimeStamp: return Variant(v.ToDateTime());
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic: return Variant(v.ToBytes());
    case ftUnknown: return v;
    default: {
        QString s;
        if (const QString* t = v.Se<QString>())
            s = *t;
        else {
            QByteArray b;
            textoNeutro(v, b);
            s = QString::fromUtf8(b);
        }
        if (tamanho > 0 && (tipo == ftString || tipo == ftFixedChar || tipo == ftWideString) && s.size() > tamanho)
            s = CopiaInicio(s, tamanho);   // by characters, as the column counts them
        return Variant(s);
    }
    }
}

// Order of two values: null first, then numbers, dates and texts by their own order.
int comparaValores(const Variant& a, const Variant& b, bool semCaixa)
{
    const bool na = a.IsNullOrEmpty(), nb = b.IsNullOrEmpty();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    const QString* sa = a.Se<QString>();
    const QString* sb = b.Se<QString>();
    if (sa && sb)
        return QString::compare(*sa, *sb, semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
    try {
        if (a.IsDate() || b.IsDate()) {
            const double x = a.ToDateTime().Valor, y = b.ToDateTime().Valor;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        if (a.IsNumeric() || b.IsNumeric()) {
            const double x = a.ToDouble(), y = b.ToDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    } catch (const std::exception&) {
    }
    return QString::compare(VarToStr(a), VarToStr(b), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

// The text as the sort sees it: every letter without its accents (Á, ã and ç sort as A, a and c), the
// same on every machine whatever its locale.
QString chaveSemAcento(const QString& texto)
{
    const bool ascii = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return texto;
    QString r;
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    r.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r;
}

// Order of two values in a sort: texts by their letters without accents first, so "Águas" stands beside
// "Aguas" and not after "Z"; texts equal that way, and every other value, as comparaValores orders them.
int comparaParaOrdem(const Variant& a, const Variant& b, bool semCaixa)
{
    const QString* sa = a.Se<QString>();
    const QString* sb = b.Se<QString>();
    if (sa && sb && !a.IsNullOrEmpty() && !b.IsNullOrEmpty()) {
        const int c = QString::compare(chaveSemAcento(*sa), chaveSemAcento(*sb), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
        if (c != 0)
            return c;
    }
    return comparaValores(a, b, semCaixa);
}

// A column default that is a constant ("false", "0", "'A'::bpchar", "(0)::numeric"…); anything that
// calls a function (sequences, now()) is left to the server.
bool constanteDoPadrao(const QString& expressao, Variant& valor)
{
    QString e = expressao.trimmed();
    if (e.isEmpty() || (e.contains(u'(') && !e.startsWith(u'(')))
        return false;
    // drop the casts, then the parentheses around a number
    for (;;) {
        const qsizetype c = e.lastIndexOf(QLatin1String("::"));
        if (c < 0 || (e.startsWith(u'\'') && c < e.lastIndexOf(u'\'')))
            break;
        e = e.left(c).trimmed();
    }
    if (e.startsWith(u'(') && e.endsWith(u')'))
        e = e.mid(1, e.size() - 2).trimmed();
    if (e.size() >= 2 && e.startsWith(u'\'') && e.endsWith(u'\'')) {
        valor = Variant(e.mid(1, e.size() - 2).replace(QLatin1String("''"), QLatin1String("'")));
        return true;
    }
    if (e.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        valor = Variant(true);
        return true;
    }
    if (e.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        valor = Variant(false);
        return true;
    }
    bool ok = false;
    const double d = e.toDouble(&ok);
    if (ok) {
        valor = Variant(d);
        return true;
    }
    return false;
}

} // namespace zv::dataset

using namespace zv::dataset;

std::function<void(const QString&, const std::vector<TzvParametro>&)> zv::MonitorSQL;

// ---------------------------------------------------------------------------------------------------------
// ---------------------------------------------------------------------------------------------------------
// TField
bool TField::TextoBruto(const char*& texto, int& tamanho) const
{
    const TzvDataSet& ds = *FDataSet;
    if (ds.FState == dsEdit || ds.FState == dsInsert || FColuna < 0)
        return false;
    const int l = ds.LinhaAtual();
    if (l < 0)
        return false;
    const auto& linha = ds.FLinhas[static_cast<size_t>(l)];
    if (linha.Atual || linha.Origem < 0)
        return false;
    if (ds.FResultado.EhNulo(linha.Origem, FColuna)) {
        texto = nullptr;
        tamanho = 0;
        return true;
    }
    texto = ds.FResultado.Texto(linha.Origem, FColuna);
    tamanho = ds.FResultado.Tamanho(linha.Origem, FColuna);
    return true;
}

bool TField::IsNull() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n))
        return p == nullptr;
    return Value().IsNullOrEmpty();
}

Variant TField::Value() const
{
    FDataSet->GaranteNavegavel();
    if (const Variant* v = FDataSet->ValorSobreposto(*this))
        return *v;
    const int l = FDataSet->LinhaAtual();
    return l < 0 ? Variant::Null() : FDataSet->ValorDaLinha(l, *this);
}

Variant TField::OldValue() const
{
    FDataSet->GaranteNavegavel();
    const int l = FDataSet->LinhaAtual();
    if (FDataSet->FState == dsInsert || l < 0)
        return Variant::Null();
    return FDataSet->ValorOriginal(l, *this);
}

QString TField::AsString() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n) && (!p || zv::EhTipoTexto(FTipo) || zv::EhTipoInteiro(FTipo)))
        return p ? QString::fromUtf8(p, n) : QString();
    return textoRegional(Value());
}

int32_t TField::AsInteger() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n) && zv::EhTipoInteiro(FTipo)) {
        int64_t v = 0;
        return p && lerInt64(p, n, v) ? static_cast<int32_t>(v) : 0;
    }
    const Variant v = Value();
    return v.IsNullOrEmpty() ? 0 : v.ToInt();
}

int64_t TField::AsLargeInt() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n) && zv::EhTipoInteiro(FTipo)) {
        int64_t v = 0;
        return p && lerInt64(p, n, v) ? v : 0;
    }
    const Variant v = Value();
    return v.IsNullOrEmpty() ? 0 : v.ToInt64();
}

double TField::AsFloat() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n) && (zv::EhTipoReal(FTipo) || zv::EhTipoInteiro(FTipo)) && FTipo != ftCurrency) {
        double v = 0;
        return p && lerDouble(p, n, v) ? v : 0.0;
    }
    const Variant v = Value();
    return v.IsNullOrEmpty() ? 0.0 : v.ToDouble();
}

::Currency TField::AsCurrency() const
{
    const Variant v = Value();
    return v.IsNullOrEmpty() ? ::Currency() : v.ToCurrency();
}

bool TField::AsBoolean() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n) && FTipo == ftBoolean)
        return p && n > 0 && (p[0] == 't' || p[0] == 'T' || p[0] == '1');
    const Variant v = Value();
    return v.IsNullOrEmpty() ? false : v.ToBool();
}

TDateTime TField::AsDateTime() const
{
    const char* p;
    int n;
    if (TextoBruto(p, n) && (FTipo == ftDateTime || FTipo == ftDate || FTipo == ftTimeStamp)) {
        double d = 0;
        if (!p)
            return TDateTime();
        if (FTipo == ftDate)
            return lerData(p, n, d) ? TDateTime(d) : TDateTime();
        return lerDataHora(p, n, d) ? TDateTime(d) : TDateTime();
    }
    const Variant v = Value();
    return v.IsNullOrEmpty() ? TDateTime() : v.ToDateTime();
}

QByteArray TField::AsBytes() const
{
    const Variant v = Value();
    return v.IsNullOrEmpty() ? QByteArray() : v.ToBytes();
}

void TField::SetValue(const Variant& v)
{
    FDataSet->DefineValor(*this, v);
}

// ---------------------------------------------------------------------------------------------------------
// TzvDataSet
TzvDataSet::TzvDataSet(TzvConexao* conexao) : FConexao(conexao) {}

TzvDataSet::~TzvDataSet() = default;

void TzvDataSet::SetConnection(TzvConexao* conexao)
{
    if (conexao == FConexao)
        return;
    Close();
    FConexao = conexao;
    FMetadados.reset();
}

void TzvDataSet::SetSQL(const QString& sql)
{
    Close();
    if (sql == FSQL && !FSQL.isEmpty())
        return;
    FMetadados.reset();
    FSQL = sql;
    FTraduzido = zv::TraduzParametros(sql);
    // same names keep their types and values
    QHash<QString, size_t> antigos;
    for (size_t i = 0; i < FParams.size(); ++i)
        antigos.insert(FParams[i].Name, i);
    std::vector<TzvParametro> novos;
    novos.reserve(static_cast<size_t>(FTraduzido.Nomes.size()));
    for (const QString& nome : FTraduzido.Nomes) {
        auto it = antigos.constFind(nome);
        if (it != antigos.constEnd()) {
            novos.push_back(std::move(FParams[it.value()]));
        } else {
            TzvParametro p;
            p.Name = nome;
            novos.push_back(std::move(p));
        }
    }
    FParams = std::move(novos);
}

TzvParametro* TzvDataSet::FindParam(const QString& nome)
{
    for (auto& p : FParams)
        if (p.Name.compare(nome, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

TzvParametro& TzvDataSet::ParamByName(const QString& nome)
{
    if (TzvParametro* p = FindParam(nome))
        return *p;
    throw EzvDataSet(QStringLiteral("Parameter '%1' not found").arg(nome));
}

void TzvDataSet::ClearParamValues()
{
    for (auto& p : FParams)
        p.Clear();
}

TField& TzvDataSet::AdicionaCampo(const QString& nome, TFieldType tipo, int tamanho, const QString& rotulo)
{
    if (Active())
        throw EzvDataSet(QStringLiteral("Cannot perform this operation on an open dataset"));
    auto f = std::make_unique<TField>();
    f->FDataSet = this;
    f->FNome = nome;
    f->FTipo = tipo;
    f->FTamanho = tamanho;
    f->FIndice = FieldCount();
    f->FPersistente = true;
    f->DisplayLabel = rotulo.isEmpty() ? nome : rotulo;
    FCampos.push_back(std::move(f));
    FIndiceCampos.clear();
    FTemPersistentes = true;
    return *FCampos.back();
}

void TzvDataSet::RemoveCampos()
{
    Close();
    FCampos.clear();
    FIndiceCampos.clear();
    FTemPersistentes = false;
}

bool TzvDataSet::TextoParaServidor(const Variant& valor, TFieldType tipo, QByteArray& saida)
{
    if (valor.IsNullOrEmpty())
        return false;
    if (tipo == ftUnknown || zv::EhTipoTexto(tipo)) {
        if (const QString* s = valor.Se<QString>()) {
            saida = s->toUtf8();
            return true;
        }
        return textoNeutro(valor, saida);
    }
    if (zv::EhTipoInteiro(tipo)) {
        saida = QByteArray::number(static_cast<qlonglong>(valor.ToInt64()));
        return true;
    }
    switch (tipo) {
    case ftFloat: case ftBCD: case ftFMTBcd:
        if (valor.Tipo() == Variant::TTipo::Currency)
            return textoNeutro(valor, saida);
        doubleParaTexto(valor.ToDouble(), saida);
        return true;
    case ftCurrency: saida = valor.ToCurrency().Texto(QLatin1Char('.')).toLatin1(); return true;
    case ftBoolean: saida = valor.ToBool() ? "true" : "false"; return true;
    case ftDate: dataParaTexto(std::floor(valor.ToDateTime().Valor), true, false, saida); return true;
    case ftTime: dataParaTexto(valor.ToDateTime().Valor, false, true, saida); return true;
    case ftDateTime: case ftTimeStamp: dataParaTexto(valor.ToDateTime().Valor, true, true, saida); return true;
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic: saida = "\\x" + valor.ToBytes().toHex(); return true;
    default: return textoNeutro(valor, saida);
    }
}

void TzvDataSet::Open()
{
    if (Active())
        return;
    Executa(true);
}

void TzvDataSet::ExecSQL()
{
    if (Active())
        Close();
    Executa(false);
}

void TzvDataSet::Executa(bool abrir)
{
    if (!FConexao)
        throw EzvDataSet(QStringLiteral("Connection is not defined"));
    if (FSQL.trimmed().isEmpty())
        throw EzvDataSet(QStringLiteral("SQL statement doesn't return rows"));

    if (zv::MonitorSQL)
        zv::MonitorSQL(FSQL, FParams);
    const int n = ParamCount();
    std::vector<QByteArray> textos(static_cast<size_t>(n));
    std::vector<const char*> valores(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        const TzvParametro& p = FParams[static_cast<size_t>(i)];
        if (TextoParaServidor(p.Value, p.DataType, textos[static_cast<size_t>(i)]))
            valores[static_cast<size_t>(i)] = textos[static_cast<size_t>(i)].constData();
    }

    // Prepared statements belong to the connection, keyed by text: every dataset with the same text
    // shares one. A statement that runs without parameters and returns nothing may hold several
    // commands, so it goes as a plain query.
    TzvResultado res;
    if (n == 0 && !abrir && !AutoPrepare)
        res = FConexao->ExecutaUtf8(FTraduzido.Texto);
    else
        res = FConexao->ExecutaPreparando(FTraduzido.Texto, n, valores.data(), nullptr, nullptr, AutoPrepare);
    FLinhasAfetadas = res.LinhasAfetadas();
    if (!abrir)
        return;

    FResultado = res;
    MontaCampos();
    const int linhas = FResultado.Linhas();
    FLinhas.clear();
    FLinhas.resize(static_cast<size_t>(linhas));
    for (int i = 0; i < linhas; ++i)
        FLinhas[static_cast<size_t>(i)].Origem = i;
    FState = dsBrowse;
    FModificado = false;
    // The sort and filter may have been set while closed, or resolved against another statement's fields:
    // resolve them against these. A sort on a column this statement lacks is dropped, as when set while
    // closed; a filter in force that does not fit the fields refuses the opening rather than show every row.
    FOrdem = ResolveOrdem(FIndexFieldNames, false);
    FFiltroCompilado.reset();
    if (FFiltrado && !FFiltro.trimmed().isEmpty()) {
        try {
            FFiltroCompilado = CompilaFiltro(FFiltro);
        } catch (...) {
            Close();
            throw;
        }
    }
    Reindexa();
    FPos = FVisiveis.empty() ? -1 : 0;
    FBof = true;
    FEof = FVisiveis.empty();
    Notifica();
}

void TzvDataSet::MontaCampos()
{
    const int colunas = FResultado.Colunas();
    if (FTemPersistentes) {
        for (auto& f : FCampos) {
            f->FColuna = FResultado.IndiceColuna(f->FNome);
            if (f->FColuna < 0) {
                FResultado = TzvResultado();
                throw EzvDataSet(QStringLiteral("Field '%1' not found").arg(f->FNome));
            }
            f->FTabelaOid = FResultado.TabelaColuna(f->FColuna);
            f->FColunaTabela = FResultado.NumeroColunaTabela(f->FColuna);
        }
        return;
    }
    FCampos.clear();
    FIndiceCampos.clear();
    FCampos.reserve(static_cast<size_t>(colunas));
    QHash<QString, int> usados;
    for (int c = 0; c < colunas; ++c) {
        auto f = std::make_unique<TField>();
        f->FDataSet = this;
        QString nome = FResultado.NomeColuna(c);
        const QString chave = nome.toLower();
        if (int& vezes = usados[chave]; vezes++ > 0)
            nome += u'_' + QString::number(vezes - 1);
        f->FNome = nome;
        f->DisplayLabel = nome;
        f->FTipo = zv::TipoDoOid(FResultado.TipoColuna(c), FResultado.ModificadorColuna(c), f->FTamanho);
        f->FIndice = c;
        f->FColuna = c;
        f->FTabelaOid = FResultado.TabelaColuna(c);
        f->FColunaTabela = FResultado.NumeroColunaTabela(c);
        FCampos.push_back(std::move(f));
    }
}

void TzvDataSet::Close()
{
    if (FState == dsInactive)
        return;
    FState = dsInactive;
    FResultado = TzvResultado();
    FLinhas.clear();
    FVisiveis.clear();
    FBuffer.clear();
    FPos = -1;
    FEof = FBof = true;
    FModificado = false;
    if (!FTemPersistentes) {
        FCampos.clear();
        FIndiceCampos.clear();
    } else
        for (auto& f : FCampos)
            f->FColuna = -1;
    Notifica();
}

void TzvDataSet::Refresh()
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        Post();
    // keep the position on the same key when the dataset has one
    std::vector<std::pair<QString, Variant>> chave;
    try {
        if (auto meta = Metadados())
            for (const TField* f : CamposChave(*meta))
                chave.emplace_back(f->FieldName(), f->Value());
    } catch (const std::exception&) {
        chave.clear();
    }
    const int pos = RecNo();
    Close();
    Open();
    if (!chave.empty()) {
        QStringList nomes;
        std::vector<Variant> valores;
        for (auto& [n, v] : chave) {
            nomes << n;
            valores.push_back(v);
        }
        if (Locate(nomes.join(u';'), valores))
            return;
    }
    if (pos > 0 && !FVisiveis.empty())
        SetRecNo(std::min(pos, RecordCount()));
}

TField* TzvDataSet::Fields(int i) const
{
    if (i < 0 || i >= FieldCount())
        throw EzvDataSet(QStringLiteral("List index out of bounds (%1)").arg(i));
    return FCampos[static_cast<size_t>(i)].get();
}

TField* TzvDataSet::FindField(const QString& nome) const
{
    if (FIndiceCampos.isEmpty() && !FCampos.empty())
        for (size_t i = FCampos.size(); i-- > 0;)
            FIndiceCampos.insert(FCampos[i]->FNome.toLower(), static_cast<int>(i));
    const auto it = FIndiceCampos.constFind(nome.toLower());
    return it == FIndiceCampos.constEnd() ? nullptr : FCampos[static_cast<size_t>(it.value())].get();
}

TField& TzvDataSet::FieldByName(const QString& nome) const
{
    if (TField* f = FindField(nome))
        return *f;
    throw EzvDataSet(QStringLiteral("Field '%1' not found").arg(nome));
}

QStringList TzvDataSet::FieldNames() const
{
    QStringList r;
    for (const auto& f : FCampos)
        r << f->FNome;
    return r;
}

// --- navigation ------------------------------------------------------------------------------------------
void TzvDataSet::GaranteNavegavel() const
{
    if (FState == dsInactive)
        throw EzvDataSet(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

int TzvDataSet::LinhaAtual() const noexcept
{
    return FPos >= 0 && FPos < static_cast<int>(FVisiveis.size()) ? FVisiveis[static_cast<size_t>(FPos)] : -1;
}

int TzvDataSet::RecNo() const noexcept
{
    return FPos >= 0 && !FVisiveis.empty() ? FPos + 1 : 0;
}

void TzvDataSet::Posiciona(int indice)
{
    if (FState == dsEdit || FState == dsInsert)
        Post();
    if (FVisiveis.empty()) {
        FPos = -1;
        FBof = FEof = true;
    } else {
        FPos = std::clamp(indice, 0, static_cast<int>(FVisiveis.size()) - 1);
        FBof = FEof = false;
    }
    Notifica();
}

void TzvDataSet::First()
{
    GaranteNavegavel();
    Posiciona(0);
    FBof = true;
}

void TzvDataSet::Last()
{
    GaranteNavegavel();
    Posiciona(static_cast<int>(FVisiveis.size()) - 1);
    FEof = true;
}

void TzvDataSet::Next()
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        Post();
    if (FPos + 1 >= static_cast<int>(FVisiveis.size())) {
        FEof = true;
        return;
    }
    ++FPos;
    FBof = false;
    Notifica();
}

void TzvDataSet::Prior()
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        Post();
    if (FPos <= 0) {
        FBof = true;
        return;
    }
    --FPos;
    FEof = false;
    Notifica();
}

int TzvDataSet::MoveBy(int n)
{
    const int antes = FPos;
    for (int i = 0; i < n && !FEof; ++i)
        Next();
    for (int i = 0; i > n && !FBof; --i)
        Prior();
    return FPos - antes;
}

void TzvDataSet::SetRecNo(int recNo)
{
    GaranteNavegavel();
    Posiciona(recNo - 1);
}

void TzvDataSet::Notifica()
{
    if (FControlesDesligados > 0)
        return;
    if (OnMudanca)
        OnMudanca();
    for (size_t i = 0; i < FObservadores.size(); ++i)
        FObservadores[i].second();
}

int TzvDataSet::AdicionaObservador(std::function<void()> observador)
{
    FObservadores.emplace_back(FProximoObservador, std::move(observador));
    return FProximoObservador++;
}

void TzvDataSet::RemoveObservador(int id)
{
    std::erase_if(FObservadores, [id](const auto& o) { return o.first == id; });
}

Variant TzvDataSet::ValorVisivel(int linha, int campo) const
{
    if (linha < 0 || linha >= RecordCount() || campo < 0 || campo >= FieldCount())
        return Variant::Null();
    if (FState == dsEdit && linha == FPos)
        return FBuffer[static_cast<size_t>(campo)];
    return ValorDaLinha(FVisiveis[static_cast<size_t>(linha)], *FCampos[static_cast<size_t>(campo)]);
}

QString TzvDataSet::TextoVisivel(int linha, int campo) const
{
    return textoRegional(ValorVisivel(linha, campo));
}

void TzvDataSet::EnableControls()
{
    if (FControlesDesligados > 0 && --FControlesDesligados == 0)
        Notifica();
}

// --- values ----------------------------------------------------------------------------------------------
const Variant* TzvDataSet::ValorSobreposto(const TField& campo) const
{
    if (FState == dsEdit || FState == dsInsert)
        return &FBuffer[static_cast<size_t>(campo.FIndice)];
    return nullptr;
}

Variant TzvDataSet::ValorDaLinha(int linha, const TField& campo) const
{
    const TLinha& l = FLinhas[static_cast<size_t>(linha)];
    if (l.Atual)
        return (*l.Atual)[static_cast<size_t>(campo.FIndice)];
    if (l.Origem < 0 || campo.FColuna < 0 || FResultado.EhNulo(l.Origem, campo.FColuna))
        return Variant::Null();
    return valorDoTexto(campo.FTipo, FResultado.Texto(l.Origem, campo.FColuna), FResultado.Tamanho(l.Origem, campo.FColuna));
}

Variant TzvDataSet::ValorOriginal(int linha, const TField& campo) const
{
    const TLinha& l = FLinhas[static_cast<size_t>(linha)];
    if (l.Status == usInserted)
        return Variant::Null();
    if (l.Status == usUnmodified)
        return ValorDaLinha(linha, campo);
    if (l.Original)
        return (*l.Original)[static_cast<size_t>(campo.FIndice)];
    if (l.Origem < 0 || campo.FColuna < 0 || FResultado.EhNulo(l.Origem, campo.FColuna))
        return Variant::Null();
    return valorDoTexto(campo.FTipo, FResultado.Texto(l.Origem, campo.FColuna), FResultado.Tamanho(l.Origem, campo.FColuna));
}

std::vector<Variant> TzvDataSet::ValoresDaLinha(int linha) const
{
    std::vector<Variant> v;
    v.reserve(FCampos.size());
    for (const auto& f : FCampos)
        v.push_back(ValorDaLinha(linha, *f));
    return v;
}

void TzvDataSet::DefineValor(TField& campo, const Variant& valor)
{
    if (FState != dsEdit && FState != dsInsert)
        throw EzvDataSet(QStringLiteral("Dataset not in edit or insert mode"));
    if (campo.ReadOnly)
        throw EzvDataSet(QStringLiteral("Field '%1' cannot be modified").arg(campo.FNome));
    FBuffer[static_cast<size_t>(campo.FIndice)] = converteParaCampo(valor, campo.FTipo, campo.FTamanho);
    if (static_cast<size_t>(campo.FIndice) < FDefinidos.size())
        FDefinidos[static_cast<size_t>(campo.FIndice)] = true;
    FModificado = true;
    Notifica();
}

// --- editing ---------------------------------------------------------------------------------------------
void TzvDataSet::Edit()
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        return;
    if (FVisiveis.empty() || LinhaAtual() < 0) {
        Insert();
        return;
    }
    FBuffer = ValoresDaLinha(LinhaAtual());
    FState = dsEdit;
    FModificado = false;
    Notifica();
}

void TzvDataSet::Insert()
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        Post();
    FBuffer.assign(FCampos.size(), Variant::Null());
    FDefinidos.assign(FCampos.size(), false);
    if (DefaultValues)
        PreencheValoresPadrao(FBuffer);
    FPosInsercao = FPos < 0 ? 0 : FPos;
    FState = dsInsert;
    FModificado = false;
    Notifica();
}

void TzvDataSet::Append()
{
    Insert();
    FPosInsercao = static_cast<int>(FVisiveis.size());
}

void TzvDataSet::PreencheValoresPadrao(std::vector<Variant>& valores)
{
    std::shared_ptr<const TMetadados> meta;
    try {
        meta = Metadados();
    } catch (const std::exception&) {
        return;   // no table to take defaults from (a computed select): the row starts empty
    }
    if (!meta)
        return;
    for (const auto& f : FCampos) {
        if (f->FTabelaOid != meta->Oid)
            continue;
        auto it = meta->Colunas.find(f->FColunaTabela);
        Variant v;
        if (it != meta->Colunas.end() && constanteDoPadrao(it->second.Padrao, v)) {
            try {
                valores[static_cast<size_t>(f->FIndice)] = converteParaCampo(v, f->FTipo, f->FTamanho);
            } catch (const std::exception&) {
            }
        }
    }
}

void TzvDataSet::Post()
{
    GaranteNavegavel();
    if (FState != dsEdit && FState != dsInsert)
        return;
    for (const auto& f : FCampos)
        if (f->Required && FBuffer[static_cast<size_t>(f->FIndice)].IsNullOrEmpty())
            throw EzvDataSet(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel));

    if (FState == dsInsert) {
        TLinha nova;
        nova.Status = usInserted;
        nova.Atual = std::make_unique<std::vector<Variant>>(FBuffer);
        nova.Definidos = FDefinidos;
        FLinhas.push_back(std::move(nova));
        const int indice = static_cast<int>(FLinhas.size()) - 1;
        if (!CachedUpdates) {
            try {
                AplicaLinha(indice);
            } catch (...) {
                FLinhas.pop_back();
                throw;
            }
            FLinhas[static_cast<size_t>(indice)].Status = usUnmodified;
        }
        const int pos = std::clamp(FPosInsercao, 0, static_cast<int>(FVisiveis.size()));
        FVisiveis.insert(FVisiveis.begin() + pos, indice);
        FPos = pos;
    } else {
        const int indice = LinhaAtual();
        TLinha& l = FLinhas[static_cast<size_t>(indice)];
        const TUpdateStatus statusAntes = l.Status;
        std::unique_ptr<std::vector<Variant>> atualAntes, originalAntes;
        if (l.Atual)
            atualAntes = std::make_unique<std::vector<Variant>>(*l.Atual);
        if (l.Original)
            originalAntes = std::make_unique<std::vector<Variant>>(*l.Original);
        if (l.Status == usUnmodified) {
            if (l.Atual)
                l.Original = std::make_unique<std::vector<Variant>>(*l.Atual);
            l.Status = usModified;
        }
        l.Atual = std::make_unique<std::vector<Variant>>(FBuffer);
        if (!CachedUpdates) {
            try {
                AplicaLinha(indice);
            } catch (...) {
                l.Status = statusAntes;
                l.Atual = std::move(atualAntes);
                l.Original = std::move(originalAntes);
                throw;
            }
            l.Status = usUnmodified;
            l.Original.reset();
        }
    }
    FState = dsBrowse;
    FBuffer.clear();
    FModificado = false;
    FBof = FEof = false;
    Notifica();
}

void TzvDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    FState = dsBrowse;
    FBuffer.clear();
    FModificado = false;
    Notifica();
}

void TzvDataSet::Delete()
{
    GaranteNavegavel();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FState == dsEdit)
        Cancel();
    const int indice = LinhaAtual();
    if (indice < 0)
        throw EzvDataSet(QStringLiteral("Cannot perform this operation on an empty dataset"));
    TLinha& l = FLinhas[static_cast<size_t>(indice)];
    if (l.Status == usInserted && CachedUpdates) {
        l.Status = usDeleted;   // never written: forgotten by CommitUpdates and CancelUpdates alike
        l.Origem = -2;
    } else {
        const TUpdateStatus antes = l.Status;
        if (l.Status == usUnmodified && l.Atual)
            l.Original = std::make_unique<std::vector<Variant>>(*l.Atual);
        l.Status = usDeleted;
        if (!CachedUpdates) {
            try {
                AplicaLinha(indice);
            } catch (...) {
                l.Status = antes;
                throw;
            }
            l.Origem = -2;
        }
    }
    FVisiveis.erase(FVisiveis.begin() + FPos);
    if (FPos >= static_cast<int>(FVisiveis.size()))
        FPos = static_cast<int>(FVisiveis.size()) - 1;
    FEof = FVisiveis.empty();
    FBof = FVisiveis.empty();
    Notifica();
}

bool TzvDataSet::UpdatesPending() const
{
    for (const auto& l : FLinhas)
        if (l.Status != usUnmodified && l.Origem != -2)
            return true;
    return FState == dsEdit || FState == dsInsert;
}

TUpdateStatus TzvDataSet::UpdateStatus() const
{
    if (FState == dsInsert)
        return usInserted;
    const int l = LinhaAtual();
    return l < 0 ? usUnmodified : FLinhas[static_cast<size_t>(l)].Status;
}

void TzvDataSet::ApplyUpdates()
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        Post();
    std::vector<int> pendentes;
    for (size_t i = 0; i < FLinhas.size(); ++i)
        if (FLinhas[i].Status != usUnmodified && FLinhas[i].Origem != -2)
            pendentes.push_back(static_cast<int>(i));
    if (pendentes.empty()) {
        CommitUpdates();
        return;
    }
    // Deletions first (a new row may reuse a deleted key), then the rest in row order; all or nothing.
    std::stable_partition(pendentes.begin(), pendentes.end(),
                          [this](int i) { return FLinhas[static_cast<size_t>(i)].Status == usDeleted; });
    std::vector<std::unique_ptr<std::vector<Variant>>> antes;
    for (int i : pendentes)
        if (FLinhas[static_cast<size_t>(i)].Status == usInserted)
            antes.push_back(std::make_unique<std::vector<Variant>>(*FLinhas[static_cast<size_t>(i)].Atual));
    TzvTransacao transacao(*FConexao, TzvTransacao::Participante);
    try {
        for (int i : pendentes)
            AplicaLinha(i);
    } catch (...) {
        // the inserted rows were refreshed from the server as they went in: put back what the user typed
        size_t k = 0;
        for (int i : pendentes)
            if (FLinhas[static_cast<size_t>(i)].Status == usInserted)
                *FLinhas[static_cast<size_t>(i)].Atual = *antes[k++];
        throw;
    }
    transacao.Commit();
    CommitUpdates();
}

void TzvDataSet::CommitUpdates()
{
    bool removeu = false;
    for (auto& l : FLinhas) {
        if (l.Status == usDeleted)
            l.Origem = -2;
        if (l.Origem == -2) {
            removeu = true;
            continue;
        }
        l.Status = usUnmodified;
        l.Original.reset();
    }
    if (removeu) {
        // keep the deleted rows' slots (indices stay valid) but make sure they never come back
        for (auto& l : FLinhas)
            if (l.Origem == -2) {
                l.Status = usDeleted;
                l.Atual.reset();
                l.Original.reset();
            }
    }
}

void TzvDataSet::CancelUpdates()
{
    if (FState == dsEdit || FState == dsInsert)
        Cancel();
    for (auto& l : FLinhas) {
        if (l.Origem == -2)
            continue;
        switch (l.Status) {
        case usInserted:
            l.Origem = -2;
            l.Status = usDeleted;
            l.Atual.reset();
            break;
        case usModified: case usDeleted:
            l.Atual = std::move(l.Original);
            l.Status = usUnmodified;
            break;
        case usUnmodified: break;
        }
    }
    Reindexa();
    FPos = FVisiveis.empty() ? -1 : 0;
    FBof = true;
    FEof = FVisiveis.empty();
    Notifica();
}

// --- sort, filter, locate --------------------------------------------------------------------------------
int TzvDataSet::CompareLinhas(int a, int b) const
{
    for (const auto& [campo, desc] : FOrdem) {
        const TField& f = *FCampos[static_cast<size_t>(campo)];
        const int c = comparaParaOrdem(ValorDaLinha(a, f), ValorDaLinha(b, f), FilterCaseInsensitive);
        if (c != 0)
            return desc ? -c : c;
    }
    return 0;
}

void TzvDataSet::Reindexa()
{
    const int atual = LinhaAtual();
    FVisiveis.clear();
    FVisiveis.reserve(FLinhas.size());
    for (size_t i = 0; i < FLinhas.size(); ++i) {
        const TLinha& l = FLinhas[i];
        if (l.Origem == -2 || l.Status == usDeleted)
            continue;
        if (PassaFiltro(static_cast<int>(i)))
            FVisiveis.push_back(static_cast<int>(i));
    }
    if (!FOrdem.empty())
        std::stable_sort(FVisiveis.begin(), FVisiveis.end(), [this](int a, int b) { return CompareLinhas(a, b) < 0; });
    auto it = std::find(FVisiveis.begin(), FVisiveis.end(), atual);
    FPos = it != FVisiveis.end() ? static_cast<int>(it - FVisiveis.begin()) : (FVisiveis.empty() ? -1 : 0);
    FEof = FBof = FVisiveis.empty();
}

std::vector<std::pair<int, bool>> TzvDataSet::ResolveOrdem(const QString& campos, bool exigeCampos) const
{
    std::vector<std::pair<int, bool>> ordem;
    for (const QString& parte : campos.split(u';', Qt::SkipEmptyParts)) {
        QStringList palavras = parte.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (palavras.isEmpty())
            continue;
        bool desc = false;
        if (palavras.size() > 1) {
            const QString d = palavras.takeLast().toUpper();
            if (d == QLatin1String("DESC"))
                desc = true;
            else if (d != QLatin1String("ASC") && d != QLatin1String("CIS"))
                palavras << d;
        }
        const TField* f = FindField(palavras.join(u' '));
        if (!f && exigeCampos)
            throw EzvDataSet(QStringLiteral("Field '%1' not found").arg(palavras.join(u' ')));
        if (f)
            ordem.emplace_back(f->Index(), desc);
    }
    return ordem;
}

void TzvDataSet::SetIndexFieldNames(const QString& campos)
{
    // While closed there are no fields yet: Open resolves the names against its statement.
    std::vector<std::pair<int, bool>> ordem;
    if (Active())
        ordem = ResolveOrdem(campos, true);
    FIndexFieldNames = campos;
    FOrdem = std::move(ordem);
    if (Active() && FState == dsBrowse) {
        Reindexa();
        Notifica();
    }
}

bool TzvDataSet::Locate(const QString& campos, const std::vector<Variant>& valores, TLocateOptions opcoes)
{
    GaranteNavegavel();
    if (FState == dsEdit || FState == dsInsert)
        Post();
    std::vector<const TField*> fs;
    for (const QString& n : campos.split(u';', Qt::SkipEmptyParts))
        fs.push_back(&FieldByName(n.trimmed()));
    if (fs.size() != valores.size())
        throw EzvDataSet(QStringLiteral("Locate: %1 fields and %2 values").arg(fs.size()).arg(valores.size()));
    const bool semCaixa = opcoes & loCaseInsensitive;
    for (size_t p = 0; p < FVisiveis.size(); ++p) {
        const int linha = FVisiveis[p];
        bool casa = true;
        for (size_t i = 0; i < fs.size() && casa; ++i) {
            const Variant v = ValorDaLinha(linha, *fs[i]);
            const Variant& procurado = valores[i];
            if (procurado.IsNullOrEmpty() || v.IsNullOrEmpty()) {
                casa = procurado.IsNullOrEmpty() && v.IsNullOrEmpty();
            } else if ((opcoes & loPartialKey) && v.Se<QString>()) {
                casa = v.Se<QString>()->startsWith(VarToStr(procurado), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                Variant alvo = procurado;
                if (procurado.Se<QString>() && !v.Se<QString>()) {
                    try {
                        alvo = converteParaCampo(procurado, fs[i]->FTipo, 0);
                    } catch (const std::exception&) {
                        casa = false;
                        continue;
                    }
                }
                casa = comparaValores(v, alvo, semCaixa) == 0;
            }
        }
        if (casa) {
            FPos = static_cast<int>(p);
            FBof = FEof = false;
            Notifica();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// What the record mapping reads.
namespace {

// The server's text in the mapping's forms: "True"/"False", date-times to the second without a zone,
// times to the second.
QString textoDoMapeamento(TFieldType tipo, unsigned oid, const char* p, int n)
{
    switch (tipo) {
    case ftBoolean: return n > 0 && (p[0] == 't' || p[0] == 'T') ? QStringLiteral("True") : QStringLiteral("False");
    case ftDateTime: case ftTimeStamp:
        return QString::fromLatin1(p, n >= 19 && p[4] == '-' ? 19 : n);
    case ftTime: return QString::fromLatin1(p, n >= 8 && p[2] == ':' ? 8 : n);
    case ftDate: return QString::fromLatin1(p, n >= 10 && p[4] == '-' ? 10 : n);
    case ftCurrency: {
        Variant v = valorDoTexto(ftCurrency, p, n);
        return v.Se<::Currency>()->Texto(QLatin1Char('.'));
    }
    default:
        (void)oid;
        return QString::fromUtf8(p, n);
    }
}

QString textoDoMapeamento(const Variant& v)
{
    switch (v.Tipo()) {
    case Variant::TTipo::Empty: case Variant::TTipo::Null: return QString();
    case Variant::TTipo::Boolean: return *v.Se<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::TTipo::String: return *v.Se<QString>();
    case Variant::TTipo::DateTime: {
        QByteArray b;
        dataParaTexto(v.Se<TDateTime>()->Valor, true, true, b);
        return QString::fromLatin1(b.left(19));
    }
    case Variant::TTipo::Time: {
        QByteArray b;
        dataParaTexto(v.Se<TTime>()->Valor, false, true, b);
        return QString::fromLatin1(b.left(8));
    }
    case Variant::TTipo::Bytes: return QString::fromLatin1(*v.Se<QByteArray>());
    default: {
        QByteArray b;
        textoNeutro(v, b);
        return QString::fromUtf8(b);
    }
    }
}

} // namespace

TzvLeitorResultado::TzvLeitorResultado(const TzvResultado& resultado) : FResultado(resultado)
{
    const int n = FResultado.Colunas();
    FTipos.reserve(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        int tamanho = 0;
        FTipos.push_back(zv::TipoDoOid(FResultado.TipoColuna(c), FResultado.ModificadorColuna(c), tamanho));
    }
    for (int c = n; c-- > 0;)
        FIndices.insert(FResultado.NomeColuna(c).toLower(), c);
}

int TzvLeitorResultado::IndiceColuna(const QString& aNome) const
{
    const auto it = FIndices.constFind(aNome.toLower());
    return it == FIndices.constEnd() ? -1 : it.value();
}

QString TzvLeitorResultado::Texto(int aLinha, int aColuna) const
{
    if (FResultado.EhNulo(aLinha, aColuna))
        return QString();
    return textoDoMapeamento(FTipos[static_cast<size_t>(aColuna)], 0, FResultado.Texto(aLinha, aColuna),
                             FResultado.Tamanho(aLinha, aColuna));
}

QByteArray TzvLeitorResultado::Bytes(int aLinha, int aColuna) const
{
    if (FResultado.EhNulo(aLinha, aColuna))
        return QByteArray();
    const char* p = FResultado.Texto(aLinha, aColuna);
    const int n = FResultado.Tamanho(aLinha, aColuna);
    return zv::EhTipoBinario(FTipos[static_cast<size_t>(aColuna)]) ? deHex(p, n) : QByteArray(p, n);
}

int64_t TzvLeitorResultado::Inteiro(int aLinha, int aColuna) const
{
    if (zv::EhTipoInteiro(FTipos[static_cast<size_t>(aColuna)])) {
        int64_t v = 0;
        return lerInt64(FResultado.Texto(aLinha, aColuna), FResultado.Tamanho(aLinha, aColuna), v) ? v : 0;
    }
    return izvResultado::Inteiro(aLinha, aColuna);
}

double TzvLeitorResultado::Real(int aLinha, int aColuna) const
{
    const TFieldType t = FTipos[static_cast<size_t>(aColuna)];
    if (t == ftFloat || zv::EhTipoInteiro(t)) {
        double v = 0;
        return lerDouble(FResultado.Texto(aLinha, aColuna), FResultado.Tamanho(aLinha, aColuna), v) ? v : 0.0;
    }
    return izvResultado::Real(aLinha, aColuna);
}

TDateTime TzvLeitorResultado::DataHora(int aLinha, int aColuna) const
{
    const char* p = FResultado.Texto(aLinha, aColuna);
    const int n = FResultado.Tamanho(aLinha, aColuna);
    double d = 0;
    switch (FTipos[static_cast<size_t>(aColuna)]) {
    case ftDateTime: case ftTimeStamp: return lerDataHora(p, n, d) ? TDateTime(d) : TDateTime();
    case ftDate: return lerData(p, n, d) ? TDateTime(d) : TDateTime();
    case ftTime: return lerHora(p, n, d) ? TDateTime(d) : TDateTime();
    default: return izvResultado::DataHora(aLinha, aColuna);
    }
}

Variant TzvLeitorResultado::Valor(int aLinha, int aColuna) const
{
    if (FResultado.EhNulo(aLinha, aColuna))
        return Variant::Null();
    return valorDoTexto(FTipos[static_cast<size_t>(aColuna)], FResultado.Texto(aLinha, aColuna),
                        FResultado.Tamanho(aLinha, aColuna));
}

// ---------------------------------------------------------------------------------------------------------
int TzvLeitorDataSet::IndiceColuna(const QString& aNome) const
{
    const TField* f = FDs.FindField(aNome);
    return f ? f->Index() : -1;
}

bool TzvLeitorDataSet::IsNull(int aLinha, int aColuna) const
{
    return Valor(aLinha, aColuna).IsNullOrEmpty();
}

QString TzvLeitorDataSet::Texto(int aLinha, int aColuna) const
{
    const int linha = FDs.FVisiveis[static_cast<size_t>(aLinha)];
    const TField& f = *FDs.FCampos[static_cast<size_t>(aColuna)];
    const auto& l = FDs.FLinhas[static_cast<size_t>(linha)];
    if (!l.Atual && l.Origem >= 0 && f.FColuna >= 0) {
        if (FDs.FResultado.EhNulo(l.Origem, f.FColuna))
            return QString();
        return textoDoMapeamento(f.FTipo, 0, FDs.FResultado.Texto(l.Origem, f.FColuna),
                                 FDs.FResultado.Tamanho(l.Origem, f.FColuna));
    }
    return textoDoMapeamento(FDs.ValorDaLinha(linha, f));
}

QByteArray TzvLeitorDataSet::Bytes(int aLinha, int aColuna) const
{
    const Variant v = Valor(aLinha, aColuna);
    if (v.IsNullOrEmpty())
        return QByteArray();
    if (const QByteArray* b = v.Se<QByteArray>())
        return *b;
    return Texto(aLinha, aColuna).toLatin1();
}

Variant TzvLeitorDataSet::Valor(int aLinha, int aColuna) const
{
    return FDs.ValorDaLinha(FDs.FVisiveis[static_cast<size_t>(aLinha)], *FDs.FCampos[static_cast<size_t>(aColuna)]);
}

int TzvLinhaDataSet::IndiceColuna(const QString& aNome) const
{
    const TField* f = FDs.FindField(aNome);
    return f ? f->Index() : -1;
}

bool TzvLinhaDataSet::SomenteLeitura(int aColuna) const
{
    const TField* f = FDs.Fields(aColuna);
    return f->ReadOnly || (!f->FPersistente && (f->FTabelaOid == 0 || f->FColunaTabela <= 0));
}
