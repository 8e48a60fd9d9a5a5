// The dataset's write-back: the table a statement updates, its description from the server's catalog
// (cached per connection session), and the insert, update and delete each pending row becomes.
#include "persistence/database/zvDataSetInterno.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>
#include <mutex>

using namespace zv::dataset;

namespace {

// The first table after a top-level FROM of a statement (empty when none).
QString primeiraTabela(const QString& sql)
{
    const qsizetype n = sql.size();
    int nivel = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype f = sql.indexOf(c, i + 1);
            i = f < 0 ? n : f;
        } else if (c == u'(') {
            ++nivel;
        } else if (c == u')') {
            --nivel;
        } else if (nivel == 0 && (c == u'f' || c == u'F') && (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_'))
                   && sql.mid(i, 4).compare(QLatin1String("from"), Qt::CaseInsensitive) == 0
                   && (i + 4 >= n || !(sql[i + 4].isLetterOrNumber() || sql[i + 4] == u'_'))) {
            qsizetype j = i + 4;
            while (j < n && sql[j].isSpace())
                ++j;
            const qsizetype ini = j;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'.' || sql[j] == u'"'))
                ++j;
            return sql.mid(ini, j - ini);
        }
    }
    return QString();
}

// The catalog's JSON list of [language, source] pairs; anything else marks the triggers unknown.
TzvGatilhosApos gatilhosDoCatalogo(const char* json, int tamanho, const QString& tabela)
{
    TzvGatilhosApos g;
    g.Tabela = tabela;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json, tamanho));
    if (!doc.isArray()) {
        g.Desconhecidos = true;
        return g;
    }
    for (const QJsonValue& v : doc.array()) {
        const QJsonArray par = v.toArray();
        if (par.size() != 2) {
            g.Desconhecidos = true;
            continue;
        }
        g.Funcoes.push_back({par[0].toString(), par[1].toString()});
    }
    return g;
}

bool letraDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Whether `nome` stands in `texto` as a whole word, without regard to case.
bool mencionaPalavra(const QString& texto, const QString& nome)
{
    if (nome.isEmpty())
        return true;
    for (qsizetype i = texto.indexOf(nome, 0, Qt::CaseInsensitive); i >= 0;
         i = texto.indexOf(nome, i + 1, Qt::CaseInsensitive)) {
        const qsizetype f = i + nome.size();
        if ((i == 0 || !letraDeNome(texto[i - 1])) && (f >= texto.size() || !letraDeNome(texto[f])))
            return true;
    }
    return false;
}

std::mutex mutexMetadados;
std::map<QString, std::shared_ptr<const void>> cacheMetadados;

} // namespace

bool TzvGatilhosApos::PodemMudarALeitura(const QStringList& aJuntadas, bool aJuntadasConhecidas) const
{
    if (!Existem())
        return false;
    if (Desconhecidos || !aJuntadasConhecidas)
        return true;
    for (const TFuncao& f : Funcoes) {
        // other languages cannot be read here; dynamic SQL may build any table's name
        if (f.Linguagem != QLatin1String("plpgsql") && f.Linguagem != QLatin1String("sql"))
            return true;
        if (mencionaPalavra(f.Fonte, QStringLiteral("execute")) || mencionaPalavra(f.Fonte, Tabela))
            return true;
        for (const QString& t : aJuntadas)
            if (mencionaPalavra(f.Fonte, t))
                return true;
    }
    return false;
}

QString TzvDataSet::TabelaDeAtualizacao() const
{
    return UpdatingTable.trimmed().isEmpty() ? primeiraTabela(FSQL) : UpdatingTable.trimmed();
}

std::shared_ptr<const TzvDataSet::TMetadados> TzvDataSet::Metadados(bool recarregar)
{
    if (FMetadados && !recarregar)
        return FMetadados;
    const QString tabela = TabelaDeAtualizacao();
    if (tabela.isEmpty() || !FConexao)
        throw EzvDataSet(QStringLiteral("Table for updating is not defined"));
    const QString chave = QStringLiteral("%1|%2|%3").arg(FConexao->Identidade()).arg(FConexao->Geracao()).arg(tabela.toLower());
    if (!recarregar) {
        std::lock_guard l(mutexMetadados);
        auto it = cacheMetadados.find(chave);
        if (it != cacheMetadados.end()) {
            FMetadados = std::static_pointer_cast<const TMetadados>(it->second);
            return FMetadados;
        }
    }
    static const QByteArray consulta =
        "select c.oid, c.oid::regclass::text, a.attnum, a.attname, coalesce(pg_get_expr(d.adbin, d.adrelid), ''), "
        "a.attgenerated <> '', coalesce(a.attnum = any(i.indkey), false), g.aposinserir, g.aposalterar, c.relname "
        "from pg_class c "
        // tgtype: 4 = INSERT, 16 = UPDATE, 2 = BEFORE, 64 = INSTEAD OF
        "cross join lateral (select "
        "coalesce(json_agg(json_build_array(l.lanname, p.prosrc)) filter (where t.tgtype & 4 <> 0), '[]')::text as aposinserir, "
        "coalesce(json_agg(json_build_array(l.lanname, p.prosrc)) filter (where t.tgtype & 16 <> 0), '[]')::text as aposalterar "
        "from pg_trigger t join pg_proc p on p.oid = t.tgfoid left join pg_language l on l.oid = p.prolang "
        "where t.tgrelid = c.oid and not t.tgisinternal and t.tgtype & 66 = 0) g "
        "join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped "
        "left join pg_attrdef d on d.adrelid = c.oid and d.adnum = a.attnum "
        "left join pg_index i on i.indrelid = c.oid and i.indisprimary "
        "where c.oid = to_regclass($1) order by a.attnum";
    const QByteArray nome = tabela.toUtf8();
    const char* valores[1] = {nome.constData()};
    const TzvResultado r = FConexao->ExecutaParametros(consulta, 1, valores, nullptr, nullptr);
    if (r.Linhas() == 0)
        throw EzvDataSet(QStringLiteral("Table '%1' not found").arg(tabela));
    auto meta = std::make_shared<TMetadados>();
    meta->Oid = static_cast<unsigned>(std::strtoul(r.Texto(0, 0), nullptr, 10));
    meta->Nome = r.Valor(0, 1);
    meta->GatilhosAposInserir = gatilhosDoCatalogo(r.Texto(0, 7), r.Tamanho(0, 7), r.Valor(0, 9));
    meta->GatilhosAposAlterar = gatilhosDoCatalogo(r.Texto(0, 8), r.Tamanho(0, 8), r.Valor(0, 9));
    for (int i = 0; i < r.Linhas(); ++i) {
        TMetadados::TColuna c;
        c.Nome = r.Valor(i, 3);
        c.Padrao = r.Valor(i, 4);
        c.Gerada = r.Texto(i, 5)[0] == 't';
        c.Chave = r.Texto(i, 6)[0] == 't';
        meta->Colunas[std::atoi(r.Texto(i, 2))] = c;
    }
    {
        std::lock_guard l(mutexMetadados);
        cacheMetadados[chave] = meta;
    }
    FMetadados = meta;
    return FMetadados;
}

std::vector<const TField*> TzvDataSet::CamposChave(const TMetadados& meta) const
{
    std::vector<const TField*> r;
    if (!KeyFields.trimmed().isEmpty()) {
        for (const QString& nome : KeyFields.split(u';', Qt::SkipEmptyParts))
            r.push_back(&FieldByName(nome.trimmed()));
        return r;
    }
    int chavesNaTabela = 0;
    for (const auto& [num, c] : meta.Colunas)
        if (c.Chave)
            ++chavesNaTabela;
    for (const auto& f : FCampos) {
        if (f->FTabelaOid != meta.Oid)
            continue;
        auto it = meta.Colunas.find(f->FColunaTabela);
        if (it != meta.Colunas.end() && it->second.Chave)
            r.push_back(f.get());
    }
    if (chavesNaTabela == 0 || static_cast<int>(r.size()) != chavesNaTabela)
        r.clear();
    return r;
}

QString TzvDataSet::MontaComando(int indice, std::vector<QByteArray>& textos, std::vector<bool>& nulos,
                                 std::vector<const TField*>& retornados)
{
    auto meta = Metadados();
    // a column this dataset delivers that the cached description does not know: the table changed
    for (const auto& f : FCampos)
        if (f->FTabelaOid == meta->Oid && f->FColunaTabela > 0 && !meta->Colunas.count(f->FColunaTabela)) {
            meta = Metadados(true);
            break;
        }
    TLinha& l = FLinhas[static_cast<size_t>(indice)];

    struct TColunaEscrita {
        const TField* Campo;
        QString Coluna;
    };
    std::vector<TColunaEscrita> gravaveis;
    for (const auto& f : FCampos) {
        if (f->FTabelaOid != meta->Oid || f->FColunaTabela <= 0 || f->ReadOnly)
            continue;
        auto it = meta->Colunas.find(f->FColunaTabela);
        if (it == meta->Colunas.end() || it->second.Gerada)
            continue;
        gravaveis.push_back({f.get(), it->second.Nome});
    }

    textos.reserve(FCampos.size() * 2);
    auto valor = [&](const Variant& v, TFieldType tipo) {
        textos.emplace_back();
        nulos.push_back(!TextoParaServidor(v, tipo, textos.back()));
        return QStringLiteral("$%1").arg(textos.size());
    };

    auto condicaoChave = [&]() {
        const auto chaves = CamposChave(*meta);
        if (chaves.empty())
            throw EzvDataSet(QStringLiteral("Não há chave para gravar na tabela %1: a alteração foi recusada").arg(meta->Nome));
        QStringList partes;
        for (const TField* f : chaves) {
            const Variant antigo = ValorOriginal(indice, *f);
            QString coluna = f->FNome;
            if (f->FTabelaOid == meta->Oid)
                if (auto it = meta->Colunas.find(f->FColunaTabela); it != meta->Colunas.end())
                    coluna = it->second.Nome;
            if (antigo.IsNullOrEmpty())
                partes << TzvConexao::Identificador(coluna) + QStringLiteral(" is null");
            else
                partes << TzvConexao::Identificador(coluna) + QStringLiteral(" = ") + valor(antigo, f->FTipo);
        }
        return partes.join(QStringLiteral(" and "));
    };

    QString sql;
    if (l.Status == usInserted) {
        // A null given on purpose (an empty text or a zero reference the mapping writes as null) is
        // stored as null; only a null key and a column nobody gave a value go to the table's default.
        QStringList chavesDadas;
        if (!KeyFields.trimmed().isEmpty())
            for (const QString& nome : KeyFields.split(u';', Qt::SkipEmptyParts))
                chavesDadas << nome.trimmed();
        auto ehChave = [&](const TField* f, const TMetadados::TColuna& c) {
            if (!chavesDadas.isEmpty())
                return chavesDadas.contains(f->FNome, Qt::CaseInsensitive) || chavesDadas.contains(c.Nome, Qt::CaseInsensitive);
            return c.Chave;
        };
        QStringList colunas, refs;
        for (const auto& g : gravaveis) {
            const size_t i = static_cast<size_t>(g.Campo->FIndice);
            const Variant& v = (*l.Atual)[i];
            if (v.IsNullOrEmpty()) {
                const bool dado = i < l.Definidos.size() && l.Definidos[i];
                if (!dado || ehChave(g.Campo, meta->Colunas.at(g.Campo->FColunaTabela)))
                    continue;
            }
            colunas << TzvConexao::Identificador(g.Coluna);
            refs << valor(v, g.Campo->FTipo);
        }
        sql = QStringLiteral("insert into ") + meta->Nome
            + (colunas.isEmpty() ? QStringLiteral(" default values")
                                 : QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                                       + refs.join(QStringLiteral(", ")) + u')');
        if (!gravaveis.empty()) {
            QStringList ret;
            for (const auto& g : gravaveis) {
                ret << TzvConexao::Identificador(g.Coluna);
                retornados.push_back(g.Campo);
            }
            sql += QStringLiteral(" returning ") + ret.join(QStringLiteral(", "));
        }
    } else if (l.Status == usModified) {
        QStringList sets;
        for (const auto& g : gravaveis) {
            const Variant atual = ValorDaLinha(indice, *g.Campo);
            const Variant antigo = ValorOriginal(indice, *g.Campo);
            if (atual == antigo)
                continue;
            sets << TzvConexao::Identificador(g.Coluna) + QStringLiteral(" = ") + valor(atual, g.Campo->FTipo);
        }
        if (sets.isEmpty())
            return QString();
        sql = QStringLiteral("update ") + meta->Nome + QStringLiteral(" set ") + sets.join(QStringLiteral(", "))
            + QStringLiteral(" where ") + condicaoChave();
    } else if (l.Status == usDeleted) {
        sql = QStringLiteral("delete from ") + meta->Nome + QStringLiteral(" where ") + condicaoChave();
    }
    return sql;
}

QString TzvDataSet::ComandoPendente(std::vector<QByteArray>& aTextos, std::vector<bool>& aNulos,
                                   std::shared_ptr<const TzvGatilhosApos>& aGatilhos)
{
    GaranteNavegavel();
    static const auto nenhum = std::make_shared<const TzvGatilhosApos>();
    aGatilhos = nenhum;
    if (FState == dsEdit || FState == dsInsert)
        Post();
    const int indice = LinhaAtual();
    if (indice < 0 || FLinhas[static_cast<size_t>(indice)].Status == usUnmodified)
        return QString();
    std::vector<const TField*> retornados;
    const QString sql = MontaComando(indice, aTextos, aNulos, retornados);
    const auto meta = Metadados();
    aGatilhos = std::shared_ptr<const TzvGatilhosApos>(
        meta, FLinhas[static_cast<size_t>(indice)].Status == usInserted ? &meta->GatilhosAposInserir
                                                                        : &meta->GatilhosAposAlterar);
    return sql;
}

void TzvDataSet::AplicaLinha(int indice)
{
    std::vector<QByteArray> textos;
    std::vector<bool> nulos;
    std::vector<const TField*> retornados;
    const QString sql = MontaComando(indice, textos, nulos, retornados);
    if (sql.isEmpty())
        return;
    TLinha& l = FLinhas[static_cast<size_t>(indice)];
    const bool retorna = l.Status == usInserted;
    const TzvResultado r = FConexao->ExecutaParametros(sql.toUtf8(), textos, nulos);
    if (retorna) {
        if (r.Linhas() == 1)
            for (size_t i = 0; i < retornados.size(); ++i) {
                const TField* f = retornados[i];
                (*l.Atual)[static_cast<size_t>(f->FIndice)] =
                    r.EhNulo(0, static_cast<int>(i)) ? Variant::Null()
                                                     : valorDoTexto(f->FTipo, r.Texto(0, static_cast<int>(i)), r.Tamanho(0, static_cast<int>(i)));
            }
    } else if (r.LinhasAfetadas() != 1) {
        throw EzvDataSet(QStringLiteral("%1 failed. Found %2 records")
                             .arg(l.Status == usDeleted ? QStringLiteral("Delete") : QStringLiteral("Update"))
                             .arg(r.LinhasAfetadas()));
    }
}

// ---------------------------------------------------------------------------------------------------------
std::shared_ptr<const TzvFormaInsercao> TzvDataSet::FormaInsercao(TzvConexao& conexao, const QString& aSelect)
{
    const QString chave = QStringLiteral("%1|%2|insere|%3").arg(conexao.Identidade()).arg(conexao.Geracao()).arg(aSelect);
    {
        std::lock_guard l(mutexMetadados);
        auto it = cacheMetadados.find(chave);
        if (it != cacheMetadados.end())
            return std::static_pointer_cast<const TzvFormaInsercao>(it->second);
    }
    // The same select a dataset would open to insert the row, asked for no row: its fields and the
    // table's description decide what is written, exactly as AplicaLinha decides it.
    TzvDataSet ds(&conexao);
    ds.SetSQL(aSelect + QStringLiteral(" where false"));
    ds.Open();
    const auto meta = ds.Metadados();
    auto forma = std::make_shared<TzvFormaInsercao>();
    forma->Tabela = meta->Nome;
    forma->GatilhosAposInserir = meta->GatilhosAposInserir;
    for (const auto& f : ds.FCampos) {
        TzvFormaInsercao::TColuna c;
        c.Campo = f->FNome;
        c.Tipo = f->FTipo;
        c.Tamanho = f->FTamanho;
        c.SomenteLeitura = f->ReadOnly || (!f->FPersistente && (f->FTabelaOid == 0 || f->FColunaTabela <= 0));
        if (f->FTabelaOid == meta->Oid && f->FColunaTabela > 0 && !f->ReadOnly) {
            auto it = meta->Colunas.find(f->FColunaTabela);
            if (it != meta->Colunas.end() && !it->second.Gerada) {
                c.Coluna = it->second.Nome;
                c.Chave = it->second.Chave;
            }
        }
        forma->Colunas.push_back(std::move(c));
    }
    {
        std::lock_guard l(mutexMetadados);
        cacheMetadados[chave] = forma;
    }
    return forma;
}

TzvLinhaNova::TzvLinhaNova(std::shared_ptr<const TzvFormaInsercao> forma)
    : FForma(std::move(forma)), FValores(FForma->Colunas.size(), Variant::Null()), FDefinidos(FForma->Colunas.size(), false)
{
}

int TzvLinhaNova::IndiceColuna(const QString& aNome) const
{
    for (size_t i = 0; i < FForma->Colunas.size(); ++i)
        if (FForma->Colunas[i].Campo.compare(aNome, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TzvLinhaNova::Grava(int aColuna, const Variant& aValor)
{
    const auto& c = FForma->Colunas[static_cast<size_t>(aColuna)];
    if (c.SomenteLeitura)
        throw EzvDataSet(QStringLiteral("Field '%1' cannot be modified").arg(c.Campo));
    FValores[static_cast<size_t>(aColuna)] = converteParaCampo(aValor, c.Tipo, c.Tamanho);
    FDefinidos[static_cast<size_t>(aColuna)] = true;
}

void TzvLinhaNova::Insert(const QStringList& aChaves, QByteArray& aSQL, std::vector<QByteArray>& aTextos,
                          std::vector<bool>& aNulos) const
{
    QStringList colunas, refs;
    for (size_t i = 0; i < FForma->Colunas.size(); ++i) {
        const auto& c = FForma->Colunas[i];
        if (c.Coluna.isEmpty())
            continue;
        const Variant& v = FValores[i];
        if (v.IsNullOrEmpty()) {
            const bool chave = aChaves.isEmpty() ? c.Chave
                                                 : aChaves.contains(c.Campo, Qt::CaseInsensitive)
                                                       || aChaves.contains(c.Coluna, Qt::CaseInsensitive);
            if (!FDefinidos[i] || chave)
                continue;
        }
        aTextos.emplace_back();
        aNulos.push_back(!TzvDataSet::TextoParaServidor(v, c.Tipo, aTextos.back()));
        colunas << TzvConexao::Identificador(c.Coluna);
        refs << QStringLiteral("$%1").arg(aTextos.size());
    }
    const QString sql = QStringLiteral("insert into ") + FForma->Tabela
        + (colunas.isEmpty() ? QStringLiteral(" default values")
                             : QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                                   + refs.join(QStringLiteral(", ")) + u')');
    aSQL = sql.toUtf8();
}
