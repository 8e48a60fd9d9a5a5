#include "stock/uInsereRegistro.h"

#include "config/uControllerComum.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QByteArray>
#include <QStringList>

#include <charconv>
#include <optional>
#include <vector>

namespace zv::estoque {

namespace {

// The server text of a property's value; nullopt for NULL.
std::optional<QByteArray> TextoDoValor(const zv::Propriedade& p, TzvEntidade& r)
{
    switch (p.Tipo()) {
    case zv::TipoPropriedade::Integer: {
        const int v = p.Ref<int>(r);
        if (v == 0 && p.IsFKPg())
            return std::nullopt;
        return QByteArray::number(v);
    }
    case zv::TipoPropriedade::Double: {
        char buf[32];
        const auto fim = std::to_chars(buf, buf + sizeof buf, p.Ref<double>(r)).ptr;
        return QByteArray(buf, static_cast<int>(fim - buf));
    }
    case zv::TipoPropriedade::Boolean:
        return QByteArray(p.Ref<bool>(r) ? "true" : "false");
    case zv::TipoPropriedade::String: {
        QString t = p.Ref<QString>(r);
        if (p.GetMaxSize() > 0)
            t = t.left(p.GetMaxSize());
        return t.toUtf8();
    }
    case zv::TipoPropriedade::Date: {
        const TDate d = p.Ref<TDate>(r);
        if (d.IsZero())
            return std::nullopt;
        return d.ToQDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    }
    default:
        throw Exception(QStringLiteral("Tipo de propriedade não suportado na gravação de %1.%2")
                            .arg(r.GetMetadados().NomeClasse(), p.Nome()));
    }
}

} // namespace

void InsereComChaveSerial(TzvEntidade& aRegistro)
{
    const zv::Metadados& md = aRegistro.GetMetadados();
    const zv::Propriedade* chave = nullptr;
    QStringList colunas, marcas;
    std::vector<std::optional<QByteArray>> valores;
    for (const zv::Propriedade& p : md.Propriedades()) {
        if (!p.CampoInsert(false, true))
            continue;
        if (p.IsPKPg()) {
            chave = &p;
            continue;
        }
        colunas << p.GetNomePg();
        valores.push_back(TextoDoValor(p, aRegistro));
        marcas << QStringLiteral("$%1").arg(valores.size());
    }
    if (!chave || chave->Tipo() != zv::TipoPropriedade::Integer)
        throw Exception(QStringLiteral("%1 não tem chave inteira").arg(md.NomeClasse()));
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                            .arg(md.GetTabela()->NamePg.toLower(), colunas.join(QStringLiteral(", ")),
                                 marcas.join(QStringLiteral(", ")), chave->GetNomePg());
    std::vector<const char*> ponteiros;
    ponteiros.reserve(valores.size());
    for (const auto& v : valores)
        ponteiros.push_back(v ? v->constData() : nullptr);
    const TzvResultado r = zv::ConexaoObrigatoria()->ExecutaParametros(sql.toUtf8(), static_cast<int>(ponteiros.size()),
                                                                        ponteiros.data(), nullptr, nullptr);
    chave->Ref<int>(aRegistro) = QByteArray(r.Texto(0, 0)).toInt();
}

} // namespace zv::estoque
