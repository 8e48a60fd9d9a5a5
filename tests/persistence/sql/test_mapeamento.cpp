// Record mapping: declarations and their metadata, value conversions, record ↔ result copying, keys,
// and the fragment cache under concurrent use.
#include "persistence/mapping/test_mapeamento_entidades.h"
#include "persistence/mapping/test_mapeamento_resultado.h"
#include "persistence/sql/zvCacheMetaRTTI.h"
#include "persistence/sql/zvSQL.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

enum class TSituacao { Aberto, Fechado, Cancelado };

struct TItemTeste : TzvEntidade {
    ZV_ENTIDADE(TItemTeste, Tabela("item", "item", "i"))
    ZV_PROP(int, Codigo, Campo("codigo", "codigo", "i", "", ""), PKPg)
};

// Every kind of member the mapping knows.
struct TCompleto : TzvEntidade {
    ZV_ENTIDADE(TCompleto, Tabela("completo", "completo_apps", "x"))
    ZV_PROP(int,                 Codigo,     Campo("codigo", "codigo", "x", "", ""), PKPg | AutoIncPG | FKMy)
    ZV_PROP(int,                 Empresa_id, Campo("empresa_id", "empresa_id", "x", "", ""), PKPg | PKMy)
    ZV_PROP(int64_t,             Grande,     Campo("grande", "grande", "x", "", ""))
    ZV_PROP(bool,                Ativo,      Campo("ativo", "ativo", "x", "", ""), BooleanFalseNull)
    ZV_PROP(bool,                Pago,       Campo("pago", "pago", "x", "", ""))
    ZV_PROP(TSituacao,           Situacao,   Campo("situacao", "", "x", "", ""))
    ZV_PROP(double,              Valor,      Campo("valor", "valor", "x", "", ""), DoubleZeroNull)
    ZV_PROP(Currency,            Total,      Campo("total", "total", "x", "", ""))
    ZV_PROP(TDateTime,           Momento,    Campo("momento", "momento", "x", "", ""))
    ZV_PROP(TDate,               Dia,        Campo("dia", "dia", "x", "", ""))
    ZV_PROP(TTime,               Hora,       Campo("hora", "hora", "x", "", ""))
    ZV_PROP(QString,             Nome,       Campo("nome", "nome", "x", "", ""), VazioNull)
    ZV_PROP(QString,             Foto,       Campo("foto", "", "x", "", ""), FotoBytea | IgnoreMy)
    ZV_PROP(QString,             Bruto,      Campo("bruto", "bruto", "x", "", ""), PfxPg)
    ZV_PROP(Nullable<int>,       Opcional,   Campo("opcional", "opcional", "x", "", ""))
    ZV_PROP(Nullable<QString>,   Apelido,    Campo("apelido", "apelido", "x", "", ""))
    ZV_PROP(Nullable<bool>,      Marcado,    Campo("marcado", "marcado", "x", "", ""))
    ZV_PROP(Nullable<double>,    Peso,       Campo("peso", "peso", "x", "", ""))
    ZV_PROP(Nullable<TDateTime>, Entrega,    Campo("entrega", "entrega", "x", "", ""))
    ZV_PROP(std::vector<int>,    Numeros,    IgnorePg | IgnoreMy)
    ZV_PROP(TObjectList<TItemTeste>, Itens,  IgnorePg | IgnoreMy)
    ZV_PROP(std::unique_ptr<TItemTeste>, Principal, IgnorePg | IgnoreMy)
};

struct TChavesEstranhas : TzvEntidade {
    ZV_ENTIDADE(TChavesEstranhas)
    ZV_PROP(int, A, Campo("a", "a", "j", "", ""), PKPg | CampoJoinPg)
    ZV_PROP(int, B, Campo("b", "b", "", "", ""), PKPg | IgnorePg | PKMy)
};

// A record class derived from another one: its own properties come first.
struct TConfigDerivada : TConfig {
    ZV_ENTIDADE_DE(TConfigDerivada, TConfig, Tabela("config_extra", "config_extra", "ce"))
    ZV_PROP(QString, Extra, Campo("extra", "extra", "ce", "", ""))
};

// Another class sharing some member names with TConfig.
struct TConfigResumo : TzvEntidade {
    ZV_ENTIDADE(TConfigResumo)
    ZV_PROP(QString, Chave)
    ZV_PROP(int,     Nome)        // same name, another type: not copied
    ZV_PROP(TDateTime, Updated_at)
};

const zv::Propriedade& P(const zv::Metadados& m, const QString& campo)
{
    const zv::Propriedade* p = m.FindPropertyByCampo(campo);
    EXPECT_NE(p, nullptr) << campo.toStdString();
    return *p;
}
template <class T> const zv::Propriedade& P(const QString& campo) { return P(zv::MetadadosDe<T>(), campo); }

QStringList Nomes(const zv::Metadados& m)
{
    QStringList r;
    for (const zv::Propriedade& p : m.Propriedades())
        r << p.Nome();
    return r;
}

// ---- declarations and metadata ----

TEST(MapeamentoDeclaracao, OrdemDasPropriedadesENomesDaClasse)
{
    const zv::Metadados& config = zv::MetadadosDe<TConfig>();
    EXPECT_EQ(Nomes(config).join(','), "Id,Empresa_id,Codconfig,Chave,Nome,Identificador,Conteudo,Created_at,Updated_at");
    EXPECT_EQ(config.NomeClasse(), "TConfig");
    EXPECT_EQ(Nomes(zv::MetadadosDe<TConfigDerivada>()).join(','),
              "Extra,Id,Empresa_id,Codconfig,Chave,Nome,Identificador,Conteudo,Created_at,Updated_at");

    // The dynamic class is reached through the base.
    const TConfigDerivada derivada;
    const TzvEntidade& base = derivada;
    EXPECT_EQ(&base.GetMetadados(), &zv::MetadadosDe<TConfigDerivada>());
    auto novo = zv::MetadadosDe<TConfigDerivada>().Cria();
    EXPECT_NE(dynamic_cast<TConfigDerivada*>(novo.get()), nullptr);
}

TEST(MapeamentoDeclaracao, NomesPorLadoAliasesEJson)
{
    const auto& m = zv::MetadadosDe<TFuncionarioTeste>();
    const zv::Propriedade& vendedor = P<TFuncionarioTeste>("codvendedor");
    EXPECT_EQ(vendedor.GetAliasPg(), "v");
    EXPECT_EQ(vendedor.GetAliasMy(), "f");   // a MySQL alias of its own is kept
    const zv::Propriedade& nome = P<TFuncionarioTeste>("nome");
    EXPECT_EQ(nome.GetAliasMy(), "f");       // an empty one takes the PostgreSQL alias
    const zv::Propriedade& uf = P<TFuncionarioTeste>("uf");
    EXPECT_EQ(uf.GetNomePg(), "uf");         // written "UF" in the attribute
    EXPECT_EQ(uf.GetNomeMy(), "");           // no MySQL column, not the property name

    // A select alias names the column in selects, in results and in look-ups.
    const zv::Propriedade* login = m.FindPropertyByCampo("VENDEDOR");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->Nome(), "Login");
    EXPECT_EQ(login->GetCampoSelect(true), "v.nome as vendedor");
    EXPECT_EQ(login->GetCampoSelect(false), "u.login as vendedor");
    EXPECT_EQ(login->GetNomeField(true), "vendedor");
    EXPECT_EQ(login->GetNomeColuna(true, true), "v.nome");
    EXPECT_EQ(m.FindPropertyByCampo("login"), nullptr);
    EXPECT_EQ(m.FindPropertyByCampo("Nome")->Nome(), "Nome");

    EXPECT_EQ(login->GetJsonName(), "loginJson");   // case kept
    EXPECT_EQ(nome.GetJsonName(), "nome");
    EXPECT_EQ(P<TConfigResumo>("Chave").GetJsonName(), "Chave");   // no Campo: the property name

    EXPECT_EQ(nome.GetMaxSize(), 41);
    EXPECT_EQ(P<TFuncionarioTeste>("comissao").GetPrecision(), 4);
    EXPECT_EQ(zv::FormatField(13, 2).GetNumericMask(), "00000000000.00");
}

TEST(MapeamentoDeclaracao, ChavesEListasPorLado)
{
    const zv::Propriedade& cod = P<TFuncionarioTeste>("codfuncionario");
    EXPECT_FALSE(cod.CampoInsert(true, true));   // generated on PostgreSQL
    EXPECT_TRUE(cod.CampoInsert(false, true));
    EXPECT_TRUE(cod.CampoInsert(true, false));
    EXPECT_FALSE(cod.CampoUpdate(true));

    struct Caso {
        const char* Campo;
        bool PkPg, PkMy, SelectPg, SelectMy, UpdatePg, UpdateMy;
    };
    const Caso casos[] = {
        {"codfuncionario", true, true, true, true, false, false},
        {"codvendedor", false, false, true, true, false, true},   // join column on PostgreSQL
        {"usuario_id", false, false, false, true, false, true},
        {"vendedor", false, false, true, true, false, false},
        {"empresa_id", false, true, false, true, false, false},
    };
    for (const Caso& c : casos) {
        const zv::Propriedade& p = P<TFuncionarioTeste>(c.Campo);
        EXPECT_EQ(p.IsPK(true), c.PkPg) << c.Campo;
        EXPECT_EQ(p.IsPK(false), c.PkMy) << c.Campo;
        EXPECT_EQ(p.CampoSelect(true), c.SelectPg) << c.Campo;
        EXPECT_EQ(p.CampoSelect(false), c.SelectMy) << c.Campo;
        EXPECT_EQ(p.CampoUpdate(true), c.UpdatePg) << c.Campo;
        EXPECT_EQ(p.CampoUpdate(false), c.UpdateMy) << c.Campo;
    }
    // A key marked as a join column, or ignored, is no key.
    EXPECT_FALSE(P<TChavesEstranhas>("a").IsPK(true));
    EXPECT_FALSE(P<TChavesEstranhas>("b").IsPK(true));
    EXPECT_TRUE(P<TChavesEstranhas>("b").IsPK(false));
}

// ---- values ----

TEST(MapeamentoValores, IsVazioPorTipo)
{
    TCompleto c;
    struct Caso {
        const char* Campo;
        std::function<void(TCompleto&)> Ajusta;
        bool Vazio;
    };
    const std::vector<Caso> casos = {
        {"opcional", [](TCompleto&) {}, true},
        {"opcional", [](TCompleto& x) { x.Opcional = 0; }, true},
        {"opcional", [](TCompleto& x) { x.Opcional = 3; }, false},
        {"marcado", [](TCompleto& x) { x.Marcado = false; }, false},
        {"apelido", [](TCompleto& x) { x.Apelido = ""; }, true},
        {"entrega", [](TCompleto& x) { x.Entrega = TDateTime(); }, true},
        {"codigo", [](TCompleto&) {}, true},
        {"nome", [](TCompleto&) {}, true},
        {"valor", [](TCompleto& x) { x.Valor = 0.5; }, false},
        {"momento", [](TCompleto&) {}, true},
        {"pago", [](TCompleto&) {}, false},
    };
    for (const Caso& caso : casos) {
        TCompleto x;
        caso.Ajusta(x);
        const zv::Propriedade& p = P<TCompleto>(caso.Campo);
        EXPECT_EQ(p.IsVazio(&x), caso.Vazio) << caso.Campo;
        EXPECT_EQ(p.IsNullableVazio(&x), caso.Vazio && p.IsNullable()) << caso.Campo;
    }
    EXPECT_EQ(P<TCompleto>("opcional").GetValueNullable(&c), Variant::Null());
    EXPECT_TRUE(P<TCompleto>("codigo").GetValueNullable(nullptr).IsEmpty());
}

TEST(MapeamentoValores, SetValueFromVariantPorTipo)
{
    TCompleto x;
    x.Codigo = 7;
    x.Valor = 2;
    x.Nome = "a";
    const auto& m = zv::MetadadosDe<TCompleto>();
    P(m, "codigo").SetValueFromVariant(Variant::Null(), x);
    EXPECT_EQ(x.Codigo, 7);   // nothing for an integer
    P(m, "valor").SetValueFromVariant(Variant::Null(), x);
    EXPECT_EQ(x.Valor, 0.0);
    P(m, "nome").SetValueFromVariant(Variant::Null(), x);
    EXPECT_EQ(x.Nome, "");
    P(m, "codigo").SetValueFromVariant(Variant("42"), x);
    EXPECT_EQ(x.Codigo, 42);
    P(m, "grande").SetValueFromVariant(Variant(5000000000LL), x);
    EXPECT_EQ(x.Grande, 5000000000LL);
    P(m, "momento").SetValueFromVariant(Variant("2024-01-02 03:04:05"), x);
    EXPECT_EQ(x.Momento, EncodeDateTime(2024, 1, 2, 3, 4, 5));
    P(m, "dia").SetValueFromVariant(Variant("31/12/2023"), x);
    EXPECT_EQ(x.Dia, EncodeDate(2023, 12, 31));
    P(m, "total").SetValueFromVariant(Variant("12.3456"), x);
    EXPECT_EQ(x.Total, Currency::FromEscalado(123456));
    P(m, "situacao").SetValueFromVariant(Variant(2), x);
    EXPECT_EQ(x.Situacao, TSituacao::Cancelado);
    P(m, "opcional").SetValueFromVariant(Variant(5), x);
    EXPECT_EQ(x.Opcional, Nullable<int>(5));
    P(m, "opcional").SetValueFromVariant(Variant::Empty(), x);
    EXPECT_FALSE(x.Opcional.HasValue());
    P(m, "entrega").SetValueFromVariant(Variant("2024-05-06"), x);
    EXPECT_EQ(x.Entrega, Nullable<TDateTime>(EncodeDateTime(2024, 5, 6, 0, 0, 0)));

    try {
        P(m, "pago").SetValueFromVariant(Variant("talvez"), x);
        FAIL() << "a text that is no Boolean must be refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Erro no SetValue() da propriedade [Pago]\r\n")) << e.Message().toStdString();
    }
}

// ---- result rows into records ----

TResultadoMemoria ResultadoCompleto()
{
    return TResultadoMemoria({{"codigo", ftInteger},
                              {"pago", ftBoolean},
                              {"valor", ftString},
                              {"momento", ftDateTime},
                              {"dia", ftDate},
                              {"nome", ftString},
                              {"foto", ftBlob},
                              {"bruto", ftString},
                              {"opcional", ftInteger},
                              {"apelido", ftString},
                              {"entrega", ftString},
                              {"total", ftFloat},
                              {"SITUACAO", ftInteger}});
}

TEST(MapeamentoCopia, LinhasParaRegistrosComConversoesENulos)
{
    TResultadoMemoria r = ResultadoCompleto();
    const QByteArray foto("\x00\xff\x10", 3);
    r.Adiciona({"5", "True", "1.5", "2024-01-02 03:04:05", "2024-01-02", "Ana", foto, QByteArray("ol\xe1"), "0", "",
                "2024-07-08 09:10:11", "10.25", "1"});
    r.Adiciona({std::nullopt, "False", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});

    TObjectList<TCompleto> lista;
    lista.push_back(std::make_unique<TCompleto>());   // cleared first
    TzvRTTI<TCompleto>(true).DataSetToEntityList(r, lista);
    ASSERT_EQ(lista.size(), 2u);
    const TCompleto& a = *lista[0];
    EXPECT_EQ(a.Codigo, 5);
    EXPECT_TRUE(a.Pago);
    EXPECT_EQ(a.Valor, 1.5);
    EXPECT_EQ(a.Momento, EncodeDateTime(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(a.Dia, EncodeDate(2024, 1, 2));
    EXPECT_EQ(a.Nome, "Ana");
    EXPECT_EQ(a.Foto, QString::fromLatin1(foto.toBase64()));
    EXPECT_EQ(a.Bruto, QString::fromLatin1("ol\xe1"));   // 8-bit text as it came
    EXPECT_EQ(a.Opcional, Nullable<int>(0));
    EXPECT_EQ(a.Apelido, Nullable<QString>(""));        // an empty text is a value
    EXPECT_EQ(a.Entrega, Nullable<TDateTime>(EncodeDateTime(2024, 7, 8, 9, 10, 11)));
    EXPECT_EQ(a.Total, Currency::FromEscalado(102500));
    EXPECT_EQ(a.Situacao, TSituacao::Fechado);

    const TCompleto& b = *lista[1];   // nulls: numbers and dates untouched, texts empty, nullables empty
    EXPECT_EQ(b.Codigo, 0);
    EXPECT_FALSE(b.Pago);
    EXPECT_EQ(b.Nome, "");
    EXPECT_EQ(b.Foto, "");
    EXPECT_FALSE(b.Opcional.HasValue());
    EXPECT_FALSE(b.Apelido.HasValue());
    EXPECT_FALSE(b.Entrega.HasValue());
}

TEST(MapeamentoCopia, TextosDeBooleanoEInteiro)
{
    struct Caso {
        const char* Texto;
        bool Esperado;
    };
    for (const Caso& c : {Caso{"FALSE", false}, {"False", false}, {"0", false}, {"", false}, {"1", true},
                          {"True", true}, {"sim", true}}) {
        TResultadoMemoria r({{"pago", ftString}});
        r.Adiciona({QByteArray(c.Texto)});
        TCompleto x;
        x.Pago = !c.Esperado;
        P<TCompleto>("pago").SetValueFromField(true, r, 0, 0, x);
        EXPECT_EQ(x.Pago, c.Esperado) << c.Texto;
    }
    TResultadoMemoria r({{"codigo", ftString}});
    r.Adiciona({QByteArray("   ")});
    r.Adiciona({QByteArray("doze")});
    r.Adiciona({QByteArray(" 12 ")});
    TCompleto x;
    x.Codigo = 9;
    const zv::Propriedade& cod = P<TCompleto>("codigo");
    cod.SetValueFromField(true, r, 0, 0, x);
    EXPECT_EQ(x.Codigo, 9);   // blanks leave it
    cod.SetValueFromField(true, r, 1, 0, x);
    EXPECT_EQ(x.Codigo, 0);   // not a number
    cod.SetValueFromField(true, r, 2, 0, x);
    EXPECT_EQ(x.Codigo, 12);
}

TEST(MapeamentoCopia, ColunasResolvidasUmaVezEFalhaNoMeio)
{
    TResultadoMemoria r({{"codigo", ftInteger}, {"valor", ftString}});
    for (int i = 0; i < 50; ++i)
        r.Adiciona({QByteArray::number(i), "1.5"});
    TObjectList<TCompleto> lista;
    const TzvRTTI<TCompleto> rtti(true);
    rtti.DataSetToEntityList(r, lista);
    EXPECT_EQ(lista.size(), 50u);
    EXPECT_EQ(r.ProcurasDeColuna, 19);   // once per property with a column form, whatever the row count

    TResultadoMemoria ruim({{"codigo", ftInteger}, {"valor", ftString}});
    ruim.Adiciona({"1", "1.5"});
    ruim.Adiciona({"2", "não é número"});
    ruim.Adiciona({"3", "2"});
    EXPECT_THROW(rtti.DataSetToEntityList(ruim, lista), EVariantTypeCastError);
    ASSERT_EQ(lista.size(), 1u);   // the rows before the failure stay
    EXPECT_EQ(lista[0]->Codigo, 1);
}

// ---- records into an editable row ----

TLinhaMemoria LinhaCompleta()
{
    return TLinhaMemoria({{"codigo", ftInteger},
                          {"empresa_id", ftInteger},
                          {"ativo", ftBoolean},
                          {"pago", ftBoolean},
                          {"valor", ftFloat},
                          {"momento", ftDateTime},
                          {"dia", ftDate},
                          {"nome", ftString},
                          {"foto", ftBlob},
                          {"opcional", ftInteger},
                          {"apelido", ftString},
                          {"grande", ftInteger, true}});
}

TEST(MapeamentoCopia, RegistroParaLinhaEditavel)
{
    TCompleto x;
    x.Codigo = 0;
    x.Empresa_id = 3;
    x.Ativo = false;
    x.Pago = false;
    x.Valor = 0;
    x.Nome = "";
    x.Foto = QString::fromLatin1(QByteArray("\x01\x02", 2).toBase64());
    x.Opcional = 0;
    x.Grande = 99;

    TLinhaMemoria pg = LinhaCompleta();
    TzvRTTI<TCompleto>(true).EntityToDataSet(pg, x, false);
    EXPECT_EQ(pg.Valor("codigo"), Variant(0));          // no foreign key on PostgreSQL
    EXPECT_EQ(pg.Valor("ativo"), Variant::Null());      // False written as null
    EXPECT_EQ(pg.Valor("pago"), Variant(false));
    EXPECT_EQ(pg.Valor("valor"), Variant::Null());      // float 0 written as null
    EXPECT_EQ(pg.Valor("momento"), Variant::Null());    // zero date-time
    EXPECT_EQ(pg.Valor("dia"), Variant::Null());        // zero date
    EXPECT_EQ(pg.Valor("nome"), Variant::Null());       // empty text written as null
    EXPECT_EQ(pg.Valor("foto"), Variant(QByteArray("\x01\x02", 2)));
    EXPECT_EQ(pg.Valor("opcional"), Variant(0));        // a nullable holding 0 stays 0 here
    EXPECT_EQ(pg.Valor("apelido"), Variant::Null());
    EXPECT_EQ(pg.Valor("grande"), Variant::Null());     // read-only column untouched

    TLinhaMemoria my = LinhaCompleta();
    TzvRTTI<TCompleto>(false).EntityToDataSet(my, x, false);
    EXPECT_EQ(my.Valor("codigo"), Variant::Null());     // foreign key 0 on MySQL

    TLinhaMemoria semChave = LinhaCompleta();
    x.Codigo = 8;
    TzvRTTI<TCompleto>(true).EntityToDataSet(semChave, x, true);
    EXPECT_EQ(semChave.Valor("codigo"), Variant::Null());
    EXPECT_EQ(semChave.Valor("empresa_id"), Variant::Null());
}

TEST(MapeamentoCopia, TresCaminhosDeNuloDiferem)
{
    TCompleto x;
    x.Opcional = 0;
    const zv::MapeadorRTTI pg(zv::MetadadosDe<TCompleto>(), true);
    EXPECT_EQ(pg.ValorSQLPropriedade(P<TCompleto>("opcional"), x, false), "null");
    TzvParams p;
    pg.AddParametroPropriedade(P<TCompleto>("opcional"), x, p);
    EXPECT_EQ(p[0].Valor, Variant::Null());
    EXPECT_EQ(p[0].Tipo, ftString);
    TLinhaMemoria linha({{"opcional", ftInteger}});
    pg.EntityToDataSet(linha, x, false);
    EXPECT_EQ(linha.Valor("opcional"), Variant(0));
}

TEST(MapeamentoCopia, CopyObjectCopiaValoresSimples)
{
    TCompleto a;
    a.Codigo = 4;
    a.Nome = "x";
    a.Opcional = 7;
    a.Numeros = {1, 2};
    a.Itens.push_back(std::make_unique<TItemTeste>());
    TCompleto b;
    b.Principal = std::make_unique<TItemTeste>();
    zv::CopyObject(a, b);
    EXPECT_EQ(b.Codigo, 4);
    EXPECT_EQ(b.Nome, "x");
    EXPECT_EQ(b.Opcional, Nullable<int>(7));
    EXPECT_EQ(b.Numeros, (std::vector<int>{1, 2}));
    EXPECT_TRUE(b.Itens.empty());          // lists of records stay as they were
    EXPECT_NE(b.Principal, nullptr);

    TConfig c;
    c.Chave = "k";
    c.Nome = "n";
    c.Updated_at = EncodeDateTime(2024, 1, 1, 0, 0, 0);
    TConfigResumo r;
    r.Nome = 5;
    zv::CopyObject(c, r);
    EXPECT_EQ(r.Chave, "k");
    EXPECT_EQ(r.Nome, 5);                  // same name, other type
    EXPECT_EQ(r.Updated_at, c.Updated_at);
}

// ---- keys ----

TEST(MapeamentoChaves, ChavesGeradasEEmpresa)
{
    TzvRTTI<TFuncionarioTeste> pg(true), my(false);
    TFuncionarioTeste f;
    QString tabela, coluna;
    EXPECT_TRUE(pg.PKPgParaGerar(f, tabela, coluna));
    EXPECT_EQ(tabela, "funcionario");
    EXPECT_EQ(coluna, "codfuncionario");
    EXPECT_FALSE(my.PKPgParaGerar(f, tabela, coluna));
    pg.SetPKPg(f, 41);
    EXPECT_EQ(f.Codfuncionario, 41);
    EXPECT_FALSE(pg.PKPgParaGerar(f, tabela, coluna));

    TResultadoMemoria lida({{"codfuncionario", ftInteger}, {"empresa_id", ftInteger}});
    lida.Adiciona({"77", "9"});
    pg.SetPKPgNaEntidade(lida, 0, f);
    EXPECT_EQ(f.Codfuncionario, 77);
    EXPECT_EQ(f.Empresa_id, 0);

    TConfig c;
    TzvRTTI<TConfig> cfg(false);
    EXPECT_TRUE(cfg.TemEmpresaID());
    cfg.SetEmpresaID(12, c);
    EXPECT_EQ(c.Empresa_id, 12);
    EXPECT_EQ(cfg.GetAutoIncMy(c), 0);
    cfg.SetAutoIncMY(30, c);
    EXPECT_EQ(c.Id, 30);
    EXPECT_EQ(cfg.GetAutoIncMy(c), 30);
    EXPECT_EQ(cfg.GetValueFromName(c, "id"), "30");
}

// ---- the fragment cache ----

TEST(MapeamentoCache, LadosEFinalidadesSeparados)
{
    TCacheMetaRTTI::LimpaParaTestes();
    TzvRTTI<TConfig> pg(true), my(false);
    QString comAlias, semAlias, selectPg, selectMy;
    pg.TableName(comAlias, true);
    pg.TableName(semAlias, false);
    EXPECT_EQ(comAlias, "config c");
    EXPECT_EQ(semAlias, "config");
    pg.FieldsSelect(selectPg);
    my.FieldsSelect(selectMy);
    EXPECT_NE(selectPg, selectMy);

    const int entradas = TCacheMetaRTTI::Quantidade();
    QString t = "SELECT ";
    pg.FieldsSelect(t);   // appends, neither reads nor writes the cache
    EXPECT_EQ(t, "SELECT " + selectPg);
    EXPECT_EQ(TCacheMetaRTTI::Quantidade(), entradas);
    QString valor;
    ASSERT_TRUE(TCacheMetaRTTI::Obter(pg.Mapeador().ChaveCache("FieldsSelect"), valor));
    EXPECT_EQ(valor, selectPg);
    EXPECT_TRUE(pg.Mapeador().ChaveCache("FieldsSelect").endsWith("TConfig|True|FieldsSelect"));
}

TEST(MapeamentoCache, OitoThreadsRecebemOsMesmosFragmentos)
{
    TCacheMetaRTTI::LimpaParaTestes();
    auto fragmentos = [](bool pg) {
        TzvSQL<TConfig> c(pg);
        TzvSQL<TFuncionarioTeste> f(pg);
        QString select, insert, paginado, outro;
        c.Select(select);
        c.InsertItem(true, TConfig(), insert);
        c.SelectPaginado(2, paginado);
        f.Select(outro);
        return select + '\n' + insert + '\n' + paginado + '\n' + outro;
    };
    const QString esperadoPg = fragmentos(true), esperadoMy = fragmentos(false);
    TCacheMetaRTTI::LimpaParaTestes();

    constexpr int kThreads = 8;
    std::vector<QString> resultados(kThreads * 2);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            for (int volta = 0; volta < 50; ++volta) {
                resultados[static_cast<size_t>(i * 2)] = fragmentos(i % 2 == 0);
                resultados[static_cast<size_t>(i * 2 + 1)] = fragmentos(i % 2 != 0);
            }
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(resultados[static_cast<size_t>(i * 2)], i % 2 == 0 ? esperadoPg : esperadoMy);
        EXPECT_EQ(resultados[static_cast<size_t>(i * 2 + 1)], i % 2 != 0 ? esperadoPg : esperadoMy);
    }
}

} // namespace
