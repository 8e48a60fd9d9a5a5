// SQL text of the record mapping: fragments, filters, literal and parameter forms, statements.
#include "persistence/mapping/test_mapeamento_entidades.h"
#include "persistence/sql/zvCacheMetaRTTI.h"
#include "persistence/sql/zvSQL.h"
#include "persistence/sql/zvSQLTexto.h"

#include <gtest/gtest.h>

namespace {

// One property per null and rounding rule.
struct TRegras : TzvEntidade {
    ZV_ENTIDADE(TRegras, Tabela("regras", "regras_apps", "r"))
    ZV_PROP(int,               Codigo,   Campo("codigo", "codigo", "r", "", ""), PKPg | PKMy)
    ZV_PROP(int,               Cliente,  Campo("codcliente", "cliente_id", "r", "", ""), FKPg | FKMy)
    ZV_PROP(double,            Valor,    Campo("valor", "valor", "r", "", ""), DoubleZeroNull, FormatField(13, 2))
    ZV_PROP(double,            Preco,    Campo("preco", "preco", "r", "", ""))
    ZV_PROP(bool,              Ativo,    Campo("ativo", "ativo", "r", "", ""), BooleanFalseNull)
    ZV_PROP(bool,              Pago,     Campo("pago", "pago", "r", "", ""))
    ZV_PROP(QString,           Sigla,    Campo("sigla", "sigla", "r", "", ""), VazioNull, FormatField(5, 0))
    ZV_PROP(QString,           Obs,      Campo("obs", "obs", "r", "", ""))
    ZV_PROP(TDateTime,         Momento,  Campo("momento", "momento", "r", "", ""))
    ZV_PROP(TDate,             Dia,      Campo("dia", "dia", "r", "", ""))
    ZV_PROP(TTime,             Hora,     Campo("hora", "hora", "r", "", ""))
    ZV_PROP(Nullable<int>,     Opcional, Campo("opcional", "opcional", "r", "", ""))
    ZV_PROP(Nullable<QString>, Apelido,  Campo("apelido", "apelido", "r", "", ""))
    ZV_PROP(Nullable<bool>,    Marcado,  Campo("marcado", "marcado", "r", "", ""))
    ZV_PROP(QString,           Foto,     Campo("foto", "", "r", "", ""), FotoBytea | IgnoreMy)
    ZV_PROP(TObjectList<TConfig>, Itens, IgnorePg | IgnoreMy)
};

const zv::Propriedade& Prop(const QString& campo)
{
    const zv::Propriedade* p = zv::MetadadosDe<TRegras>().FindPropertyByCampo(campo);
    EXPECT_NE(p, nullptr) << campo.toStdString();
    return *p;
}

template <class T> QString Texto(bool pg, void (zv::MapeadorRTTI::*m)(QString&) const)
{
    TzvRTTI<T> rtti(pg);
    QString t;
    (rtti.Mapeador().*m)(t);
    return t;
}

// ---------------------------------------------------------------------------------------------------

TEST(SqlFragmentos, ExemploDoConfigNosDoisLados)
{
    for (bool comCache : {false, true}) {
        if (!comCache)
            TCacheMetaRTTI::LimpaParaTestes();
        for (int rodada = 0; rodada < 2; ++rodada) {   // the second round comes from the cache
            TzvRTTI<TConfig> pg(true), my(false);
            QString t;
            pg.TableName(t, true);
            EXPECT_EQ(t, "config c");
            t.clear();
            my.TableName(t, true);
            EXPECT_EQ(t, "configs c");

            t.clear();
            pg.FieldsSelect(t);
            EXPECT_EQ(t, "c.codconfig, c.chave, c.nome, c.identificador, c.conteudo, c.created_at, c.updated_at ");
            t.clear();
            my.FieldsSelect(t);
            EXPECT_EQ(t, "c.id, c.empresa_id, c.chave, c.nome, c.identificador, c.conteudo, c.created_at, c.updated_at ");

            t.clear();
            pg.FieldsInsert(true, t);
            EXPECT_EQ(t, "codconfig, chave, nome, identificador, conteudo, created_at, updated_at ");
            t.clear();
            my.FieldsInsert(true, t);
            EXPECT_EQ(t, "empresa_id, chave, nome, identificador, conteudo, created_at, updated_at ");

            t.clear();
            pg.FieldsChave(t);
            EXPECT_EQ(t, "c.codconfig ");
            t.clear();
            my.FieldsChave(t);
            EXPECT_EQ(t, "c.id, c.empresa_id, c.chave, c.nome, c.identificador ");

            t = "não vazio";
            pg.FieldsUpsert(true, t);
            EXPECT_EQ(t, "");
            t.clear();
            my.FieldsUpsert(true, t);
            EXPECT_EQ(t, "id = LAST_INSERT_ID(id), empresa_id = VALUES(empresa_id), chave = VALUES(chave), "
                         "nome = VALUES(nome), identificador = VALUES(identificador), conteudo = VALUES(conteudo), "
                         "created_at = VALUES(created_at), updated_at = VALUES(updated_at) ");
            t.clear();
            my.FieldsUpsert(false, t);
            EXPECT_TRUE(t.startsWith("id = VALUES(id), empresa_id = VALUES(empresa_id)")) << t.toStdString();
        }
    }
}

TEST(SqlFragmentos, ClasseComJuncoesEAliases)
{
    TzvRTTI<TFuncionarioTeste> pg(true), my(false);
    QString t;
    pg.FieldsSelect(t);
    EXPECT_EQ(t, "f.codfuncionario, v.codvendedor, f.nome, v.nome as vendedor, f.uf, f.ativo, f.comissao ");
    t.clear();
    my.FieldsSelect(t);
    EXPECT_EQ(t, "f.codfuncionario, f.codvendedor, f.usuario_id, f.nome, u.login as vendedor, f., f.ativo, "
                 "f.comissao, f.empresa_id ");
    t.clear();
    pg.JoinTables(t);
    EXPECT_EQ(t, " left join vendedor v on v.codfuncionario = f.codfuncionario ");
    t.clear();
    pg.FieldsInsert(false, t);
    EXPECT_EQ(t, "codfuncionario, nome, uf, ativo, comissao ");   // join columns are never written
    t.clear();
    pg.FieldsInsert(true, t);
    EXPECT_EQ(t, "nome, uf, ativo, comissao ");                   // the generated key left out
    t.clear();
    my.FieldsInsert(false, t);
    EXPECT_EQ(t, "codfuncionario, codvendedor, usuario_id, nome, , ativo, comissao, empresa_id ");

    TFuncionarioTeste f;
    f.Codfuncionario = 4;
    f.Nome = "Ana";
    f.UF = "SP";
    TzvParams p;
    t.clear();
    pg.FieldsUpdate(f, t, p);
    EXPECT_EQ(t, "nome = :p_0, uf = :p_1, ativo = :p_2, comissao = :p_3 ");

    TzvSQL<TFuncionarioTeste> sqlPg(true), sqlMy(false);
    QString sql;
    sqlPg.Select(sql);
    EXPECT_EQ(sql, "SELECT f.codfuncionario, v.codvendedor, f.nome, v.nome as vendedor, f.uf, f.ativo, f.comissao "
                   " FROM funcionario f  left join vendedor v on v.codfuncionario = f.codfuncionario  ");
    sqlMy.Select(sql);
    EXPECT_TRUE(sql.endsWith(" FROM funcionario_apps f  inner join usuarios u on u.id = f.usuario_id  ")) << sql.toStdString();
    sql.clear();
    p.clear();
    sqlPg.Update(f, sql, p);
    EXPECT_EQ(sql, "UPDATE funcionario SET nome = :p_0, uf = :p_1, ativo = :p_2, comissao = :p_3  WHERE codfuncionario = :p_4 ");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[4].Valor, Variant(4));
}

struct TSolto : TzvEntidade {
    ZV_ENTIDADE(TSolto)
    ZV_PROP(int, Codigo)
    ZV_PROP(QString, NomeCompleto)
};

TEST(SqlFragmentos, ClasseSemAtributos)
{
    TzvRTTI<TSolto> r(true);
    QString t;
    r.TableName(t, true);
    EXPECT_EQ(t, "");
    r.FieldsSelect(t);
    EXPECT_EQ(t, "codigo, nomecompleto ");
    t.clear();
    r.FieldsChave(t);
    EXPECT_EQ(t, " ");   // no key: a single blank
    // Without Campo the property is found under its own name.
    EXPECT_EQ(r.GetNomeCampo("NOMECOMPLETO"), "nomecompleto");
}

TEST(SqlFragmentos, ListasDeNomesOrdemEAgrupamento)
{
    TzvRTTI<TFuncionarioTeste> pg(true), my(false);
    QString t;
    pg.FieldsSelect(std::vector<QString>{"NOME", "vendedor", "usuario_id", "nao_existe"}, t);
    EXPECT_EQ(t, "f.nome, v.nome as vendedor ");   // usuario_id has no column on PostgreSQL

    t.clear();
    pg.FieldsOrder({CampoOrder("nome", tcoCrescente), CampoOrder("Comissao", tcoDecrescente, false),
                    CampoOrder("usuario_id", tcoCrescente)},
                   t);
    EXPECT_EQ(t, "f.nome asc, comissao desc ");
    t.clear();
    pg.FieldsOrder({CampoOrder("usuario_id", tcoCrescente)}, t);
    EXPECT_EQ(t, "") << "nothing appended, nothing cut";

    const std::vector<TCampoAgrupado> grupo{{"nome", TCATNenhum}, {"comissao", TCATSum}, {"codfuncionario", TCATMax}};
    t.clear();
    pg.FieldsSelect(grupo, t);
    EXPECT_EQ(t, "f.nome as nome, sum(f.comissao) as comissao, max(f.codfuncionario) as codfuncionario ");
    t.clear();
    pg.GroupFields(grupo, t);
    EXPECT_EQ(t, "f.nome ");

    TzvSQL<TFuncionarioTeste> sql(true);
    QString s;
    sql.SelectAgrupado({{"comissao", TCATSum}}, s);
    EXPECT_EQ(s.indexOf("GROUP BY"), -1);
    sql.SelectAgrupado(grupo, s);
    EXPECT_TRUE(s.endsWith(" GROUP BY f.nome ")) << s.toStdString();
}

TEST(SqlFragmentos, NomesDoChamadorNaoMudamOComando)
{
    TzvRTTI<TConfig> pg(true);
    QString t;
    TCampoOrder raw("c.chave", tcoDecrescente);
    raw.Raw = true;
    pg.FieldsOrder({raw}, t);
    EXPECT_EQ(t, "c.chave desc ");

    for (const char* ruim : {"nome; drop table config", "1=1 --", "nome)", "(select 1)", "a.b.c", ""}) {
        TCampoOrder o(ruim, tcoCrescente);
        o.Raw = true;
        QString ordem;
        EXPECT_THROW(pg.FieldsOrder({o}, ordem), Exception) << ruim;
        EXPECT_THROW(pg.GetNomeCampo(ruim), Exception) << ruim;
    }
    EXPECT_EQ(pg.GetNomeCampo("Coluna_Livre"), "coluna_livre");
    EXPECT_EQ(pg.GetNomeCampo("CHAVE"), "chave");

    TzvSQL<TConfig> my(false);
    QString s;
    EXPECT_THROW(my.Delete("id = 1 or 1", 5, 0, s), Exception);
}

// ---- the comparison table ----

struct CasoWhere {
    TCampoValor Filtro;
    const char* LiteralPg;
    const char* LiteralMy;   // nullptr: same as PostgreSQL
    const char* ParametroPg;
    Variant P0;              // value bound to p_0 (Empty: no parameter)
    TFieldType TipoP0;
};

TEST(SqlFiltros, CadaComparacaoNosDoisLados)
{
    const std::vector<QString> ab{"a", "b"};
    const std::vector<CasoWhere> casos = {
        {CampoValor("obs", "ana", twIgual), "r.obs = 'ana'", nullptr, "r.obs = :p_0", Variant("ana"), ftString},
        {CampoValor("obs", "ana", twDiferente), "r.obs <> 'ana'", nullptr, "r.obs <> :p_0", Variant("ana"), ftString},
        {CampoValor("codigo", 7, twMenor), "r.codigo < 7", nullptr, "r.codigo < :p_0", Variant(7), ftInteger},
        {CampoValor("codigo", 7, twMaior), "r.codigo > 7", nullptr, "r.codigo > :p_0", Variant(7), ftInteger},
        {CampoValor("preco", 2.5, twMenorIgual), "r.preco <= 2.5", nullptr, "r.preco <= :p_0", Variant(2.5), ftFloat},
        {CampoValor("preco", 2.5, twMaiorIgual), "r.preco >= 2.5", nullptr, "r.preco >= :p_0", Variant(2.5), ftFloat},
        {CampoValor("obs", "ana", twLikeSemAcento), " remove_acento(r.obs) ilike remove_acento('ana') ", "r.obs like 'ana'",
         " remove_acento(r.obs) ilike remove_acento(:p_0) ", Variant("ana"), ftString},
        {CampoValor("obs", "ana", twLikeAll), "r.obs ilike '%ana%'", "r.obs like '%ana%'", "r.obs ilike :p_0",
         Variant("%ana%"), ftString},
        {CampoValor("obs", "ana", twLikeAllSemAcento), " remove_acento(r.obs) ilike remove_acento('%ana%')",
         "r.obs like '%ana%'", " remove_acento(r.obs) ilike remove_acento(:p_0)", Variant("%ana%"), ftString},
        {CampoValor("obs", "12", twLikeAllOnlyNumber), "regexp_replace(r.obs, '[^0-9]*', '','g') ilike '%12%'",
         "replace(replace(replace(replace(replace(replace(r.obs, '.', ''), '-', ''), '/', ''), ' ', ''), '(', ''), "
         "')', '') like '%12%'",
         "regexp_replace(r.obs, '[^0-9]*', '','g') ilike :p_0", Variant("%12%"), ftString},
        {CampoValor("obs", "12", twLikeEndOnlyNumber), "regexp_replace(r.obs, '[^0-9]*', '','g') ilike '12%'",
         "replace(replace(replace(replace(replace(replace(r.obs, '.', ''), '-', ''), '/', ''), ' ', ''), '(', ''), "
         "')', '') like '12%'",
         "regexp_replace(r.obs, '[^0-9]*', '','g') ilike :p_0", Variant("12%"), ftString},
        {CampoValor("obs", "ana", twLikeEnd), "r.obs ilike 'ana%'", "r.obs like 'ana%'", "r.obs ilike :p_0",
         Variant("ana%"), ftString},
        // A number in a pattern is written by its literal text.
        {CampoValor("codigo", 12, twLikeAll), "r.codigo ilike '%12%'", "r.codigo like '%12%'", "r.codigo ilike :p_0",
         Variant("%12%"), ftString},
        {CampoValor("obs", ab, twIn), "r.obs in ('a', 'b')", nullptr, "r.obs in (:p_0, :p_1)", Variant("a"), ftString},
        {CampoValor("codigo", std::vector<int>{3, 4}, twNotIn), "r.codigo not in (3, 4)", nullptr,
         "r.codigo not in (:p_0, :p_1)", Variant(3), ftInteger},
        {CampoValor("codigo", std::vector<int>{}, twIn), "1=0", nullptr, "1=0", Variant(), ftUnknown},
        {CampoValor("codigo", std::vector<int>{}, twNotIn), "1=1", nullptr, "1=1", Variant(), ftUnknown},
        {CampoValorIsNull("obs"), "r.obs is null", nullptr, "r.obs is null", Variant(), ftUnknown},
        {CampoValorIsNotNull("obs"), "r.obs is not null", nullptr, "r.obs is not null", Variant(), ftUnknown},
        {CampoValor("obs", "007", twIgualSemZeros), " trim(leading '0' from r.obs) = trim(leading '0' from '007') ",
         nullptr, " trim(leading '0' from r.obs) = trim(leading '0' from :p_0) ", Variant("007"), ftString},
    };
    for (const CasoWhere& c : casos) {
        const zv::Propriedade& p = Prop(c.Filtro.Nome);
        SCOPED_TRACE(std::string(c.LiteralPg));
        EXPECT_EQ(c.Filtro.GetWhere(true, p, true), c.LiteralPg);
        EXPECT_EQ(c.Filtro.GetWhere(false, p, true), c.LiteralMy ? c.LiteralMy : c.LiteralPg);
        TzvParams params;
        EXPECT_EQ(c.Filtro.GetWhere(true, p, true, params), c.ParametroPg);
        if (c.P0.IsEmpty()) {
            EXPECT_TRUE(params.empty());
        } else {
            ASSERT_FALSE(params.empty());
            EXPECT_EQ(params[0].Nome, "p_0");
            EXPECT_EQ(params[0].Valor, c.P0);
            EXPECT_EQ(params[0].Tipo, c.TipoP0);
        }
    }
}

TEST(SqlFiltros, RegrasDeNuloEArredondamentoDoFiltro)
{
    struct Caso {
        TCampoValor Filtro;
        const char* LiteralPg;
        const char* LiteralMy;
        Variant Parametro;
    };
    TCampoValor hora("hora", TCVTTime, twIgual);
    hora.AsTime = EncodeTime(10, 15, 30, 750);
    const std::vector<Caso> casos = {
        {CampoValor("codcliente", 0, twIgual), "r.codcliente = null", "r.cliente_id = null", Variant::Null()},
        {CampoValor("codcliente", 9, twIgual), "r.codcliente = 9", "r.cliente_id = 9", Variant(9)},
        {CampoValor("valor", 0.0, twIgual), "r.valor = null", nullptr, Variant::Null()},
        {CampoValor("valor", 1234.5678, twIgual), "r.valor = 1234.57", nullptr, Variant(1234.57)},
        {CampoValor("preco", 1234.5, twIgual), "r.preco = 1234.5", nullptr, Variant(1234.5)},
        {CampoValor("ativo", false, twIgual), "r.ativo = null", nullptr, Variant::Null()},
        {CampoValor("pago", false, twIgual), "r.pago = false", "r.pago = 0", Variant(false)},
        {CampoValor("pago", true, twIgual), "r.pago = true", "r.pago = 1", Variant(true)},
        {CampoValor("sigla", "", twIgual), "r.sigla = null", nullptr, Variant::Null()},
        {CampoValor("sigla", "abcdefgh", twIgual), "r.sigla = 'abcde'", nullptr, Variant("abcde")},
        {CampoValor("momento", TDateTime(), twIgual), "r.momento = null", nullptr, Variant::Null()},
        {CampoValor("momento", EncodeDateTime(2024, 3, 9, 10, 15, 30, 750), twIgual),
         "r.momento = '2024-03-09 10:15:30'", nullptr, Variant(EncodeDateTime(2024, 3, 9, 10, 15, 30))},
        {CampoValor("dia", EncodeDate(2024, 3, 9), twMaior), "r.dia > '2024-03-09'", nullptr,
         Variant(EncodeDate(2024, 3, 9))},
        {hora, "r.hora = '10:15:30'", nullptr, Variant(EncodeTime(10, 15, 30))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.LiteralPg));
        const zv::Propriedade& p = Prop(c.Filtro.Nome);
        EXPECT_EQ(c.Filtro.GetWhere(true, p, true), c.LiteralPg);
        EXPECT_EQ(c.Filtro.GetWhere(false, p, true), c.LiteralMy ? c.LiteralMy : c.LiteralPg);
        TzvParams params;
        c.Filtro.GetWhere(true, p, true, params);
        ASSERT_EQ(params.size(), 1u);
        EXPECT_EQ(params[0].Valor, c.Parametro);
    }
}

TEST(SqlFiltros, LiteraisNuncaTerminamAntes)
{
    const zv::Propriedade& obs = Prop("obs");
    const TCampoValor f = CampoValor("obs", R"(o'brien \' or 1=1)", twIgual);
    EXPECT_EQ(f.GetWhere(true, obs, false), R"(obs = 'o''brien \'' or 1=1')");
    EXPECT_EQ(f.GetWhere(false, obs, false), R"(obs = 'o''brien \\'' or 1=1')");
    const TCampoValor lista = CampoValor("obs", std::vector<QString>{"a'b", "c\\"}, twIn);
    EXPECT_EQ(lista.GetWhere(false, obs, false), R"(obs in ('a''b', 'c\\'))");
    EXPECT_EQ(CampoValor("obs", "x'y", twLikeAll).GetWhere(true, obs, false), "obs ilike '%x''y%'");
}

TEST(SqlFiltros, AgrupaELigaCondicoesIgnorandoNomesDesconhecidos)
{
    TzvRTTI<TRegras> pg(true), my(false);
    TzvParams p;
    QString t;
    pg.AddWhere({CampoValor("obs", "a", twIgual), CampoValor("nao_existe", 1, twIgual), CampoValor("codigo", 2, twMaior)},
                tAddOr, t, p);
    EXPECT_EQ(t, "(r.obs = :p_0 or r.codigo > :p_1)");
    t.clear();
    my.AddWhere({CampoValor("foto", "x", twIgual)}, tAddAnd, t);   // no column on MySQL
    EXPECT_EQ(t, "()");
}

// ---- values of records ----

TEST(SqlValores, LiteralExibicaoEParametroDeCadaTipo)
{
    TRegras r;
    r.Codigo = 5;
    r.Valor = 1234.5;
    r.Preco = 1234.5;
    r.Ativo = false;
    r.Pago = true;
    r.Sigla = "";
    r.Obs = R"(d'água \ ok)";
    r.Momento = EncodeDateTime(2024, 12, 31, 23, 59, 58, 999);
    r.Dia = TDate();   // 0 is a plain date here
    r.Hora = EncodeTime(7, 5, 3);
    r.Opcional = 0;
    r.Marcado = false;

    const zv::MapeadorRTTI pg(zv::MetadadosDe<TRegras>(), true), my(zv::MetadadosDe<TRegras>(), false);
    auto lit = [&](const zv::MapeadorRTTI& m, const char* c) { return m.ValorSQLPropriedade(Prop(c), r, false); };
    auto exib = [&](const char* c) { return pg.ValorSQLPropriedade(Prop(c), r, true); };

    EXPECT_EQ(lit(pg, "valor"), "1234.50");
    EXPECT_EQ(exib("valor"), "1234,50");
    EXPECT_EQ(lit(pg, "preco"), "1234.5");
    EXPECT_EQ(lit(pg, "codcliente"), "null");   // foreign key 0
    EXPECT_EQ(lit(pg, "ativo"), "null");
    EXPECT_EQ(lit(pg, "pago"), "'true'");
    EXPECT_EQ(lit(my, "pago"), "1");
    EXPECT_EQ(exib("pago"), "Sim");
    EXPECT_EQ(lit(pg, "sigla"), "null");
    // Quotes become blanks; backslashes are doubled only where MySQL would read them as escapes.
    EXPECT_EQ(lit(pg, "obs"), R"('d água \ ok')");
    EXPECT_EQ(lit(my, "obs"), R"('d água \\ ok')");
    EXPECT_EQ(exib("obs"), R"(d água \ ok)");
    EXPECT_EQ(lit(pg, "momento"), "'2024-12-31 23:59:58'");
    EXPECT_EQ(exib("momento"), "31/12/2024 23:59:58");
    EXPECT_EQ(lit(pg, "dia"), "'1899-12-30'");
    EXPECT_EQ(lit(pg, "hora"), "'07:05:03'");
    EXPECT_EQ(lit(pg, "opcional"), "null");   // a nullable holding 0 is empty
    EXPECT_EQ(lit(pg, "apelido"), "null");
    EXPECT_EQ(lit(pg, "marcado"), "'false'"); // a nullable holding False is not

    TzvParams p;
    auto par = [&](const char* c) {
        p.clear();
        pg.AddParametroPropriedade(Prop(c), r, p);
        return p.at(0);
    };
    EXPECT_EQ(par("valor").Valor, Variant(1234.5));
    EXPECT_EQ(par("codcliente").Valor, Variant::Null());
    EXPECT_EQ(par("codcliente").Tipo, ftInteger);
    EXPECT_EQ(par("ativo").Valor, Variant::Null());
    EXPECT_EQ(par("ativo").Tipo, ftBoolean);
    EXPECT_EQ(par("obs").Valor, Variant(R"(d'água \ ok)"));   // bound values are never cleaned
    EXPECT_EQ(par("momento").Valor, Variant(EncodeDateTime(2024, 12, 31, 23, 59, 58)));
    EXPECT_EQ(par("opcional").Valor, Variant::Null());
    EXPECT_EQ(par("opcional").Tipo, ftString);
    EXPECT_EQ(par("marcado").Valor, Variant(false));
}

TEST(SqlValores, TextoCortadoAntesDoEscapeNaoAbreOLiteral)
{
    TRegras r;
    r.Sigla = "abcd\\'xyz";   // the cut falls right after the backslash
    const zv::MapeadorRTTI my(zv::MetadadosDe<TRegras>(), false);
    EXPECT_EQ(my.ValorSQLPropriedade(Prop("sigla"), r, false), R"('abcd\\')");
}

TEST(SqlValores, FotoGravadaComoBytesNaoComoBase64)
{
    TRegras r;
    const QByteArray foto("\x89PNG\r\n\x1a\n\x00\x01", 10);
    r.Foto = QString::fromLatin1(foto.toBase64());
    const zv::MapeadorRTTI pg(zv::MetadadosDe<TRegras>(), true);
    EXPECT_EQ(pg.ValorSQLPropriedade(Prop("foto"), r, false), "'\\x89504e470d0a1a0a0001'::bytea");
    TzvParams p;
    pg.AddParametroPropriedade(Prop("foto"), r, p);
    EXPECT_EQ(p[0].Tipo, ftBlob);
    EXPECT_EQ(p[0].Valor, Variant(foto));
}

// ---- statements ----

TConfig ConfigExemplo()
{
    TConfig c;
    c.Id = 11;
    c.Empresa_id = 3;
    c.Codconfig = 8;
    c.Chave = "anotaai";
    c.Nome = "ativo";
    c.Identificador = "";
    c.Conteudo = "S";
    c.Created_at = EncodeDateTime(2024, 1, 2, 3, 4, 5);
    return c;
}

TEST(SqlComandos, InsercaoAtualizacaoENumeracaoDosParametros)
{
    const TConfig c = ConfigExemplo();
    TzvSQL<TConfig> pg(true), my(false);
    QString sql;
    TzvParams p;
    pg.InsertItem(true, c, sql, p);
    EXPECT_EQ(sql, "INSERT INTO config (codconfig, chave, nome, identificador, conteudo, created_at, updated_at )  "
                   "VALUES (:p_0, :p_1, :p_2, :p_3, :p_4, :p_5, :p_6)");
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[6].Valor, Variant::Null());   // a zero date-time

    sql.clear();
    my.InsertItem(true, c, sql);
    EXPECT_EQ(sql, "INSERT INTO configs (empresa_id, chave, nome, identificador, conteudo, created_at, updated_at )  "
                   "VALUES (3, 'anotaai', 'ativo', '', 'S', '2024-01-02 03:04:05', null)  ON DUPLICATE KEY UPDATE  "
                   "id = LAST_INSERT_ID(id), empresa_id = VALUES(empresa_id), chave = VALUES(chave), nome = VALUES(nome), "
                   "identificador = VALUES(identificador), conteudo = VALUES(conteudo), created_at = VALUES(created_at), "
                   "updated_at = VALUES(updated_at) ");

    // SET first, then the key condition continues the numbering.
    sql.clear();
    p.clear();
    my.Update(c, sql, p);
    EXPECT_EQ(sql, "UPDATE configs SET conteudo = :p_0, created_at = :p_1, updated_at = :p_2  WHERE id = :p_3 and "
                   "empresa_id = :p_4 and chave = :p_5 and nome = :p_6 and identificador = :p_7 ");
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[3].Valor, Variant(11));
    EXPECT_EQ(p[7].Valor, Variant(""));

    sql.clear();
    p.clear();
    pg.Update({CampoValor("conteudo", "N", twIgual), CampoValor("id", 1, twIgual)},
              {CampoValor("chave", "anotaai", twIgual), CampoValor("nome", "ativo", twIgual)}, sql, p);
    EXPECT_EQ(sql, "UPDATE config SET conteudo = :p_0  WHERE chave = :p_1 and nome = :p_2 ");

    sql.clear();
    p.clear();
    pg.Update(c, {"CONTEUDO", "codconfig"}, sql, p);   // the key is never SET
    EXPECT_EQ(sql, "UPDATE config SET conteudo = :p_0  WHERE codconfig = :p_1 ");

    TObjectList<TConfig> lista;
    lista.push_back(std::make_unique<TConfig>(c));
    lista.push_back(std::make_unique<TConfig>(c));
    sql.clear();
    p.clear();
    pg.InsertList(true, lista, sql, p);
    EXPECT_TRUE(sql.endsWith("VALUES (:p_0, :p_1, :p_2, :p_3, :p_4, :p_5, :p_6), "
                             "(:p_7, :p_8, :p_9, :p_10, :p_11, :p_12, :p_13) "))
        << sql.toStdString();
    EXPECT_EQ(p.size(), 14u);
}

TEST(SqlComandos, SelecoesContagemPaginaEExclusao)
{
    const TConfig c = ConfigExemplo();
    TzvSQL<TConfig> pg(true), my(false);
    QString sql;
    const QString selectPg =
        "SELECT c.codconfig, c.chave, c.nome, c.identificador, c.conteudo, c.created_at, c.updated_at  FROM config c";
    pg.Select(sql);
    EXPECT_EQ(sql, selectPg);
    pg.SelectItem(c, sql);
    EXPECT_EQ(sql, selectPg + " where c.codconfig = 8  ");
    TzvParams p;
    pg.SelectItem(c, sql, p);
    EXPECT_EQ(sql, selectPg + " WHERE c.codconfig = :p_0 ");
    pg.Count(sql);
    EXPECT_EQ(sql, " SELECT count(*) as qtd from config c");
    pg.MaxUpdate(sql);
    EXPECT_EQ(sql, " SELECT max(updated_at) as max from config c");
    sql = "x";
    pg.UltimoUpdate(sql);
    EXPECT_EQ(sql, "x SELECT max(updated_at) as updated_at FROM config c");

    sql.clear();
    pg.SelectPaginado(3, sql);
    EXPECT_EQ(sql, " " + selectPg + " ORDER BY c.codconfig    LIMIT 300 OFFSET( 3 - 1) * 300   ");
    sql.clear();
    my.SelectPaginado(3, sql);
    EXPECT_TRUE(sql.endsWith(" FROM configs c ORDER BY c.id, c.empresa_id, c.chave, c.nome, c.identificador    "
                             "LIMIT 300 OFFSET 600   "))
        << sql.toStdString();

    p.clear();
    pg.MontaTable(c, sql, p);
    EXPECT_EQ(sql, "SELECT codconfig, chave, nome, identificador, conteudo, created_at, updated_at  from config WHERE "
                   "codconfig = :p_0 ");
    p.clear();
    my.MontaVerificaExiste(c, sql, p);
    EXPECT_EQ(sql, "SELECT c.id, c.empresa_id, c.chave, c.nome, c.identificador  from configs c WHERE c.id = :p_0 and "
                   "c.empresa_id = :p_1 and c.chave = :p_2 and c.nome = :p_3 and c.identificador = :p_4 ");

    pg.Delete("CODCONFIG", 4, 7, sql);
    EXPECT_EQ(sql, "DELETE FROM config WHERE codconfig = 4");
    my.Delete("empresa_id", 4, 7, sql);
    EXPECT_EQ(sql, "DELETE FROM configs WHERE empresa_id = 4 and empresa_id = 7");
    my.Delete("id", 4, 0, sql);
    EXPECT_EQ(sql, "DELETE FROM configs WHERE id = 4");
    p.clear();
    my.Delete({CampoValor("chave", "x", twIgual)}, 7, sql, p);
    EXPECT_EQ(sql, "DELETE FROM configs WHERE chave = :p_0  and empresa_id = 7");
}

struct TSemChave : TzvEntidade {
    ZV_ENTIDADE(TSemChave, Tabela("log", "log", "l"))
    ZV_PROP(QString, Texto, Campo("texto", "texto", "l", "", ""))
};

TEST(SqlComandos, ClasseSemChaveNaoGanhaWhere)
{
    TzvSQL<TSemChave> pg(true);
    QString sql;
    pg.SelectItem(TSemChave(), sql);
    EXPECT_EQ(sql, "SELECT l.texto  FROM log l");
}

} // namespace

// The outermost WHERE of a list's statement goes; what is nested, quoted or commented stays.
TEST(SqlClausulas, SemWhereEInicioDasClausulas)
{
    struct Caso {
        const char* sql;
        const char* semWhere;
    };
    for (const Caso& c : {
             Caso{"select a from t where a = :a order by a", "select a from t order by a"},
             Caso{"select a from t WHERE\n a = 1", "select a from t "},
             Caso{"select a from t", "select a from t"},
             Caso{"select (select max(b) from u where u.a = t.a) as m from t where t.a > 0 group by 1 order by 1",
                  "select (select max(b) from u where u.a = t.a) as m from t group by 1 order by 1"},
             Caso{"select 'where' as w, \"where x\" from t -- where\nwhere a = 1 limit 5", "select 'where' as w, \"where x\" from t -- where\nlimit 5"},
             Caso{"select a from t /* where */ where a = 'it''s where' order  by a desc", "select a from t /* where */ order  by a desc"},
             Caso{"select somewhere, wherever from t", "select somewhere, wherever from t"},
         }) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(zv::sql::SemWhere(QString::fromUtf8(c.sql)), QString::fromUtf8(c.semWhere));
    }
    const QString sql = QStringLiteral("select a from (select b from u order by b) x where a = 1 order by a");
    EXPECT_EQ(zv::sql::InicioClausula(sql, QStringLiteral("order by")), sql.lastIndexOf(QStringLiteral("order by")));
    EXPECT_EQ(zv::sql::InicioClausula(QStringLiteral("select 1 union select 2 order by 1 union select 3 order by 1"),
                                      QStringLiteral("order by"), true),
              50);
    EXPECT_EQ(zv::sql::InicioClausula(sql, QStringLiteral("group by")), -1);
}
