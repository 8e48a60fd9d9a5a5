#include "persistence/json/zvJsonData.h"

#include "persistence/values/zvJsonNumero.h"
#include "persistence/values/zvTipos.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

// ---------------------------------------------------------------------------------------------------
// TJsonValor

TJsonValor::TJsonValor(TJsonData d) : FTipo(Tipo::Json), FInteiro(0), FJson(std::make_unique<TJsonData>(std::move(d))) {}

TJsonValor::TJsonValor(const TJsonValor& o) : FTipo(o.FTipo), FInteiro(o.FInteiro), FTexto(o.FTexto)
{
    if (o.FJson)
        FJson = std::make_unique<TJsonData>(*o.FJson);
}

TJsonValor& TJsonValor::operator=(const TJsonValor& o)
{
    if (this != &o) {
        TJsonValor c(o);
        *this = std::move(c);
    }
    return *this;
}

TJsonValor::~TJsonValor() = default;

bool TJsonValor::EhObjeto() const noexcept { return FJson && FJson->Kind() == jtkObject; }
bool TJsonValor::EhArray() const noexcept { return FJson && FJson->Kind() == jtkArray; }

int TJsonValor::CodigoTipoVariant() const noexcept
{
    switch (FTipo) {
    case Tipo::Nulo: return 1;
    case Tipo::Booleano: return 11;
    case Tipo::Inteiro: return 20;
    case Tipo::Real: return 5;
    case Tipo::DataHora: return 7;
    case Tipo::Texto: return 258;
    case Tipo::Json: return 0x010F; // the custom type registered for trees
    }
    return 0;
}

bool TJsonValor::operator==(const TJsonValor& o) const
{
    if (FTipo != o.FTipo)
        return false;
    switch (FTipo) {
    case Tipo::Nulo: return true;
    case Tipo::Booleano: return FBooleano == o.FBooleano;
    case Tipo::Inteiro: return FInteiro == o.FInteiro;
    case Tipo::Real:
    case Tipo::DataHora: return FReal == o.FReal;
    case Tipo::Texto: return FTexto == o.FTexto;
    case Tipo::Json: return *FJson == *o.FJson;
    }
    return false;
}

void TJsonValor::Escreve(std::string& saida) const
{
    switch (FTipo) {
    case Tipo::Nulo: saida += "null"; break;
    case Tipo::Booleano: saida += FBooleano ? "true" : "false"; break;
    case Tipo::Inteiro: {
        char b[24];
        const auto r = std::to_chars(b, b + sizeof b, FInteiro);
        saida.append(b, r.ptr);
        break;
    }
    case Tipo::Real: zv::json::EscreveReal(saida, FReal); break;
    case Tipo::DataHora: zv::json::EscreveDataHora(saida, FReal); break;
    case Tipo::Texto: zv::json::EscreveTexto(saida, FTexto); break;
    case Tipo::Json: FJson->Escreve(saida); break;
    }
}

QString TJsonValor::ToJson() const
{
    std::string s;
    Escreve(s);
    return zv::json::ParaQString(s);
}

// ---------------------------------------------------------------------------------------------------
// Writing

namespace zv::json {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

// Writes the UTF-8 (and, when `escapar`, the JSON escapes) of `texto` at `p`; returns the end.
// `p` must have room for 6 bytes per UTF-16 unit.
template <bool escapar>
char* CodificaUtf8(char* p, const char16_t* s, const char16_t* fim)
{
    while (s < fim) {
        const char16_t c = *s++;
        if (c < 0x80) {
            if constexpr (escapar) {
                if (c < 0x20 || c == u'"' || c == u'\\') {
                    *p++ = '\\';
                    switch (c) {
                    case u'\b': *p++ = 'b'; break;
                    case u'\t': *p++ = 't'; break;
                    case u'\n': *p++ = 'n'; break;
                    case u'\f': *p++ = 'f'; break;
                    case u'\r': *p++ = 'r'; break;
                    case u'"': *p++ = '"'; break;
                    case u'\\': *p++ = '\\'; break;
                    default:
                        *p++ = 'u';
                        *p++ = '0';
                        *p++ = '0';
                        *p++ = Hex[c >> 4];
                        *p++ = Hex[c & 0xF];
                    }
                    continue;
                }
            }
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            if (c < 0xDC00 && s < fim && *s >= 0xDC00 && *s <= 0xDFFF) {
                const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*s++) - 0xDC00);
                *p++ = static_cast<char>(0xF0 | (u >> 18));
                *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
                *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (u & 0x3F));
            } else {
                *p++ = static_cast<char>(0xEF); // U+FFFD
                *p++ = static_cast<char>(0xBF);
                *p++ = static_cast<char>(0xBD);
            }
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return p;
}

template <bool escapar>
size_t TamanhoUtf8(const char16_t* s, const char16_t* fim)
{
    size_t t = 0;
    for (; s < fim; ++s) {
        const char16_t c = *s;
        if (c < 0x80)
            t += escapar && (c < 0x20 || c == u'"' || c == u'\\') ? 6 : 1;
        else
            t += c < 0x800 ? 2 : 3; // a surrogate pair takes 4 bytes for its two units
    }
    return t;
}

template <bool escapar>
void Anexa(std::string& saida, QStringView texto, bool aspas)
{
    const auto n = static_cast<size_t>(texto.size());
    const auto* s = reinterpret_cast<const char16_t*>(texto.utf16());
    const size_t ini = saida.size();
    // Short texts take the worst case at once; long ones (blobs) are measured first, so that a large
    // text does not reserve six times its size.
    saida.resize(ini + (n <= 1024 ? n * 6 : TamanhoUtf8<escapar>(s, s + n)) + 2);
    char* p = saida.data() + ini;
    if (aspas)
        *p++ = '"';
    p = CodificaUtf8<escapar>(p, s, s + n);
    if (aspas)
        *p++ = '"';
    saida.resize(static_cast<size_t>(p - saida.data()));
}

// Civil date of a day count since 1970-01-01 (Howard Hinnant's algorithm).
void CivilDeDias(std::int64_t z, std::int64_t& a, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    a = y + (m <= 2);
}

void Dois(char*& p, unsigned v)
{
    *p++ = static_cast<char>('0' + v / 10);
    *p++ = static_cast<char>('0' + v % 10);
}

} // namespace

void EscreveTexto(std::string& saida, QStringView texto) { Anexa<true>(saida, texto, true); }
void EscreveUtf8(std::string& saida, QStringView texto) { Anexa<false>(saida, texto, false); }

QString StringToJson(QStringView texto)
{
    std::string s;
    EscreveTexto(s, texto);
    return ParaQString(s);
}

void EscreveDataHora(std::string& saida, double dias)
{
    // Zero is "no date"; beyond ±100 million days there is no calendar date to write.
    if (dias == 0 || !(std::fabs(dias) < 1e8)) {
        saida += "null";
        return;
    }
    // Same split as every other date text of the program: days and milliseconds of the day, rounded.
    std::int64_t dia = 0;
    int ms = 0;
    zv::datas::Decompoe(dias, dia, ms);
    std::int64_t ano = 0;
    unsigned mes = 0, d = 0;
    CivilDeDias(dia - 25569, ano, mes, d); // 25569: days from 1899-12-30 to 1970-01-01
    char b[40];
    char* p = b;
    *p++ = '"';
    if (ano < 0 || ano > 9999) {
        const auto r = std::to_chars(p, b + 20, ano);
        p = r.ptr;
    } else {
        const unsigned a = static_cast<unsigned>(ano);
        Dois(p, a / 100);
        Dois(p, a % 100);
    }
    *p++ = '-';
    Dois(p, mes);
    *p++ = '-';
    Dois(p, d);
    if (ms != 0) {
        const auto s = static_cast<unsigned>(ms / 1000);
        *p++ = ' ';
        Dois(p, s / 3600);
        *p++ = ':';
        Dois(p, (s / 60) % 60);
        *p++ = ':';
        Dois(p, s % 60);
    }
    *p++ = '"';
    saida.append(b, p);
}

} // namespace zv::json

// ---------------------------------------------------------------------------------------------------
// TJsonData

void TJsonData::Init() { Clear(); }

void TJsonData::Init(QStringView json)
{
    if (!FromJson(json))
        Clear();
}

void TJsonData::InitFrom(std::vector<TJsonValor> valores)
{
    FVKind = jtkArray;
    FNames.clear();
    FValues = std::move(valores);
}

void TJsonData::InitObjeto()
{
    Clear();
    FVKind = jtkObject;
}

void TJsonData::InitArray()
{
    Clear();
    FVKind = jtkArray;
}

void TJsonData::Clear()
{
    FVKind = jtkUndefined;
    FNames.clear();
    FValues.clear();
}

int TJsonData::NameIndex(QStringView nome) const
{
    for (size_t i = 0; i < FNames.size(); ++i)
        if (FNames[i] == nome)
            return static_cast<int>(i);
    return -1;
}

void TJsonData::AddValue(TJsonValor valor)
{
    if (FVKind == jtkObject)
        throw EJsonBrException(QStringLiteral("AddValue() over object"));
    FVKind = jtkArray;
    FValues.push_back(std::move(valor));
}

void TJsonData::AddNameValue(const QString& nome, TJsonValor valor)
{
    if (FVKind == jtkArray)
        throw EJsonBrException(QStringLiteral("AddNameValue(%1) over array").arg(nome));
    FVKind = jtkObject;
    FNames.push_back(nome);
    FValues.push_back(std::move(valor));
}

const TJsonValor& TJsonData::Valor(QStringView nome) const
{
    static const TJsonValor nulo;
    if (FVKind != jtkObject)
        return nulo;
    const int i = NameIndex(nome);
    return i < 0 ? nulo : FValues[static_cast<size_t>(i)];
}

void TJsonData::DefineValor(const QString& nome, TJsonValor valor)
{
    if (FVKind == jtkUndefined)
        throw EJsonBrException(nome.isEmpty() ? QStringLiteral("Unexpected Value['']")
                                              : QStringLiteral("Unexpected Value[] access"));
    const int i = NameIndex(nome);
    if (i >= 0)
        FValues[static_cast<size_t>(i)] = std::move(valor);
    else
        AddNameValue(nome, std::move(valor));
}

void TJsonData::Escreve(std::string& saida) const
{
    switch (FVKind) {
    case jtkUndefined: saida += "null"; return;
    case jtkObject:
        saida += '{';
        for (size_t i = 0; i < FValues.size(); ++i) {
            if (i)
                saida += ", ";
            zv::json::EscreveTexto(saida, FNames[i]);
            saida += ':';
            FValues[i].Escreve(saida);
        }
        saida += '}';
        return;
    case jtkArray:
        saida += '[';
        for (size_t i = 0; i < FValues.size(); ++i) {
            if (i)
                saida += ", ";
            FValues[i].Escreve(saida);
        }
        saida += ']';
        return;
    }
}

QString TJsonData::ToJson() const
{
    std::string s;
    Escreve(s);
    return zv::json::ParaQString(s);
}

QByteArray TJsonData::ToJsonUtf8() const
{
    std::string s;
    Escreve(s);
    return zv::json::ParaQByteArray(s);
}

// ---------------------------------------------------------------------------------------------------
// Parsing

class TJsonParser {
public:
    TJsonParser(const char16_t* ini, const char16_t* fim, const TJsonData::TOrcamento& orcamento)
        : FIni(ini), FP(ini), FFim(fim), FOrcamento(orcamento)
    {
    }

    bool Documento(TJsonData& raiz)
    {
        Espacos();
        if (FP >= FFim || (*FP != u'{' && *FP != u'['))
            return Falha("o texto não começa com um objeto ou uma lista");
        return *FP == u'{' ? Objeto(raiz, 1) : Array(raiz, 1);
    }

    QString FErro;

private:
    const char16_t* FIni;
    const char16_t* FP;
    const char16_t* FFim;
    const TJsonData::TOrcamento FOrcamento;
    std::size_t FValores = 0;
    std::size_t FBytes = 0;
    // Member names repeat across the elements of a list of records: share one copy of each.
    std::unordered_map<std::u16string_view, QString> FNomes;

    bool Falha(const char* motivo)
    {
        if (FErro.isEmpty())
            FErro = QStringLiteral("JSON inválido na posição %1: %2")
                        .arg(static_cast<qint64>(FP - FIni) + 1)
                        .arg(QString::fromUtf8(motivo));
        return false;
    }

    // Counts what the tree is about to hold, before it is allocated; false (with the reason) beyond the
    // budget.
    bool Gasta(std::size_t bytes, std::size_t valores = 0)
    {
        FValores += valores;
        FBytes += bytes;
        if (FValores > FOrcamento.Valores) {
            if (FErro.isEmpty())
                FErro = QStringLiteral("JSON grande demais: mais de %1 valores").arg(static_cast<qulonglong>(FOrcamento.Valores));
            return false;
        }
        if (FBytes > FOrcamento.Bytes) {
            if (FErro.isEmpty())
                FErro = QStringLiteral("JSON grande demais: mais de %1 bytes de memória").arg(static_cast<qulonglong>(FOrcamento.Bytes));
            return false;
        }
        return true;
    }

    void Espacos()
    {
        while (FP < FFim && *FP <= 32)
            ++FP;
    }

    bool Objeto(TJsonData& d, int nivel)
    {
        if (nivel > TJsonData::ProfundidadeMaxima)
            return Falha("aninhamento acima de 512 níveis");
        if (!Gasta(sizeof(TJsonData)))
            return false;
        ++FP; // '{'
        d.FVKind = jtkObject;
        Espacos();
        if (FP < FFim && *FP == u'}') {
            ++FP;
            return true;
        }
        for (;;) {
            Espacos();
            if (FP >= FFim)
                return Falha("objeto não terminado");
            if (!Gasta(sizeof(QString)))
                return false;
            QString nome;
            bool citado = false;
            if (*FP == u'"') {
                citado = true;
                if (!Nome(nome))
                    return false;
            } else if (!Identificador(nome)) {
                return Falha("nome de membro esperado");
            }
            Espacos();
            if (FP >= FFim || !(*FP == u':' || (!citado && *FP == u'=')))
                return Falha("':' esperado");
            ++FP;
            TJsonValor v;
            if (!Valor(v, nivel))
                return false;
            d.FNames.push_back(std::move(nome));
            d.FValues.push_back(std::move(v));
            Espacos();
            if (FP >= FFim)
                return Falha("objeto não terminado");
            if (*FP == u',') {
                ++FP;
                continue;
            }
            if (*FP == u'}') {
                ++FP;
                return true;
            }
            return Falha("',' ou '}' esperado");
        }
    }

    bool Array(TJsonData& d, int nivel)
    {
        if (nivel > TJsonData::ProfundidadeMaxima)
            return Falha("aninhamento acima de 512 níveis");
        if (!Gasta(sizeof(TJsonData)))
            return false;
        ++FP; // '['
        d.FVKind = jtkArray;
        Espacos();
        if (FP < FFim && *FP == u']') {
            ++FP;
            return true;
        }
        for (;;) {
            TJsonValor v;
            if (!Valor(v, nivel))
                return false;
            d.FValues.push_back(std::move(v));
            Espacos();
            if (FP >= FFim)
                return Falha("lista não terminada");
            if (*FP == u',') {
                ++FP;
                continue;
            }
            if (*FP == u']') {
                ++FP;
                return true;
            }
            return Falha("',' ou ']' esperado");
        }
    }

    bool Palavra(const char16_t* p, size_t n)
    {
        if (static_cast<size_t>(FFim - FP) < n || std::memcmp(FP, p, n * sizeof(char16_t)) != 0)
            return Falha("valor inválido");
        FP += n;
        return true;
    }

    bool Valor(TJsonValor& v, int nivel)
    {
        if (!Gasta(sizeof(TJsonValor), 1))
            return false;
        Espacos();
        if (FP >= FFim)
            return Falha("valor esperado");
        switch (*FP) {
        case u'"': {
            QString s;
            if (!Texto(s))
                return false;
            v = TJsonValor(std::move(s));
            return true;
        }
        case u'{': {
            TJsonData d;
            if (!Objeto(d, nivel + 1))
                return false;
            v = TJsonValor(std::move(d));
            return true;
        }
        case u'[': {
            TJsonData d;
            if (!Array(d, nivel + 1))
                return false;
            v = TJsonValor(std::move(d));
            return true;
        }
        case u't':
            v = TJsonValor(true);
            return Palavra(u"true", 4);
        case u'f':
            v = TJsonValor(false);
            return Palavra(u"false", 5);
        case u'n':
            v = TJsonValor();
            return Palavra(u"null", 4);
        default:
            if (*FP == u'-' || (*FP >= u'0' && *FP <= u'9'))
                return Numero(v);
            return Falha("valor inválido");
        }
    }

    bool Numero(TJsonValor& v)
    {
        const char16_t* ini = FP;
        bool inteiro = true;
        while (FP < FFim) {
            const char16_t c = *FP;
            if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'+') {
            } else if (c == u'.' || c == u'e' || c == u'E') {
                inteiro = false;
            } else {
                break;
            }
            ++FP;
        }
        const auto n = static_cast<size_t>(FP - ini);
        char pilha[64];
        std::string longo;
        char* b = pilha;
        if (n >= sizeof pilha) {
            longo.resize(n);
            b = longo.data();
        }
        for (size_t i = 0; i < n; ++i)
            b[i] = static_cast<char>(ini[i]);
        const char* fim = b + n;
        if (inteiro) {
            std::int64_t i = 0;
            const auto r = std::from_chars(b, fim, i);
            if (r.ec == std::errc() && r.ptr == fim) {
                v = TJsonValor(i);
                return true;
            }
        }
        double d = 0;
        const auto r = std::from_chars(b, fim, d);
        if (r.ptr != fim || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
            FP = ini;
            return Falha("número inválido");
        }
        if (r.ec == std::errc::result_out_of_range) {
            // Tiny magnitudes become 0 (or a denormal); numbers beyond the double range are refused
            // rather than read as infinity.
            const std::string t(b, n);
            d = std::strtod(t.c_str(), nullptr);
            if (!std::isfinite(d)) {
                FP = ini;
                return Falha("número fora da faixa");
            }
        }
        v = TJsonValor(d);
        return true;
    }

    static int HexDigito(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    // A JSON string at FP (opening quote included); FP ends after the closing quote.
    bool Texto(QString& s)
    {
        const char16_t* ini = ++FP;
        const char16_t* p = ini;
        while (p < FFim && *p != u'"' && *p != u'\\')
            ++p;
        if (p >= FFim)
            return Falha("texto não terminado");
        if (*p == u'"') {
            if (!Gasta(static_cast<std::size_t>(p - ini) * sizeof(char16_t)))
                return false;
            s = QString(reinterpret_cast<const QChar*>(ini), static_cast<qsizetype>(p - ini));
            FP = p + 1;
            return true;
        }
        // With escapes: find the closing quote first; the result is never longer than the source.
        const char16_t* q = p;
        while (q < FFim && *q != u'"')
            q += (*q == u'\\' && FFim - q > 1) ? 2 : 1;
        if (q >= FFim) {
            FP = FFim;
            return Falha("texto não terminado");
        }
        if (!Gasta(static_cast<std::size_t>(q - ini) * sizeof(char16_t)))
            return false;
        s.resize(static_cast<qsizetype>(q - ini));
        char16_t* const base = reinterpret_cast<char16_t*>(s.data());
        char16_t* o = base;
        const size_t limpos = static_cast<size_t>(p - ini);
        std::memcpy(o, ini, limpos * sizeof(char16_t));
        o += limpos;
        while (p < q) {
            const char16_t c = *p++;
            if (c != u'\\') {
                *o++ = c;
                continue;
            }
            const char16_t e = *p++;
            switch (e) {
            case u'b': *o++ = u'\b'; break;
            case u'f': *o++ = u'\f'; break;
            case u'n': *o++ = u'\n'; break;
            case u'r': *o++ = u'\r'; break;
            case u't': *o++ = u'\t'; break;
            case u'u': {
                int u = 0;
                for (int k = 0; k < 4; ++k) {
                    const int h = p + k < q ? HexDigito(p[k]) : -1;
                    if (h < 0) {
                        FP = p;
                        return Falha("escape \\u inválido");
                    }
                    u = u * 16 + h;
                }
                p += 4;
                *o++ = static_cast<char16_t>(u);
                break;
            }
            default: *o++ = e; // \" \\ \/ and any other character stand for themselves
            }
        }
        s.resize(static_cast<qsizetype>(o - base));
        FP = q + 1;
        return true;
    }

    bool Nome(QString& s)
    {
        const char16_t* ini = FP + 1;
        const char16_t* p = ini;
        while (p < FFim && *p != u'"' && *p != u'\\')
            ++p;
        if (p < FFim && *p == u'"' && p - ini <= 64) {
            const std::u16string_view chave(ini, static_cast<size_t>(p - ini));
            const auto it = FNomes.find(chave);
            FP = p + 1;
            if (it != FNomes.end()) {
                s = it->second;
                return true;
            }
            if (!Gasta(static_cast<std::size_t>(p - ini) * sizeof(char16_t)))
                return false;
            s = QString(reinterpret_cast<const QChar*>(ini), static_cast<qsizetype>(p - ini));
            if (FNomes.size() < 4096)
                FNomes.emplace(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), chave.size()), s);
            return true;
        }
        return Texto(s);
    }

    static bool Letra(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    bool Identificador(QString& s)
    {
        if (!(Letra(*FP) || *FP == u'_' || *FP == u'$'))
            return false;
        const char16_t* ini = FP++;
        while (FP < FFim && (Letra(*FP) || (*FP >= u'0' && *FP <= u'9') || *FP == u'_'))
            ++FP;
        if (!Gasta(static_cast<std::size_t>(FP - ini) * sizeof(char16_t)))
            return false;
        s = QString(reinterpret_cast<const QChar*>(ini), static_cast<qsizetype>(FP - ini));
        return true;
    }
};

bool TJsonData::FromJson(QStringView json) { return FromJson(json, TOrcamento{}); }

bool TJsonData::FromJson(QStringView json, const TOrcamento& orcamento)
{
    try {
        TJsonData novo;
        const auto* ini = reinterpret_cast<const char16_t*>(json.utf16());
        TJsonParser parser(ini, ini + json.size(), orcamento);
        if (!parser.Documento(novo)) {
            Clear();
            FErro = parser.FErro;
            return false;
        }
        FVKind = novo.FVKind;
        FNames = std::move(novo.FNames);
        FValues = std::move(novo.FValues);
        FErro.clear();
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        FErro = QStringLiteral("JSON grande demais: memória insuficiente");
        return false;
    }
}

bool TJsonData::FromJson(const QByteArray& utf8)
{
    try {
        return FromJson(QString::fromUtf8(utf8));
    } catch (const std::bad_alloc&) {
        Clear();
        FErro = QStringLiteral("JSON grande demais: memória insuficiente");
        return false;
    }
}
