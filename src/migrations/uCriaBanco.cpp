#include "migrations/uCriaBanco.h"

#include "migrations/ScriptsEmbutidos.h"
#include "migrations/uDMAtualizacao.h"
#include "persistence/database/zvConexao.h"

#include <QHash>
#include <QSet>
#include <stdexcept>

namespace zv {

namespace {

[[noreturn]] void falha(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

void configura(TzvConexao& c, const TOpcoesCriaBanco& o, const QString& banco)
{
    c.Server = o.Host;
    c.Port = o.Porta;
    c.Username = o.Usuario;
    c.Password = o.Senha;
    c.Database = banco;
    c.ApplicationName = QStringLiteral("quorvane-criabanco");
}

QByteArray u8(const QString& s) { return s.toUtf8(); }

// Runs `sql` with text parameters (a null QString is SQL NULL).
TzvResultado executa(TzvConexao& c, const QString& sql, const QList<QString>& valores = {})
{
    std::vector<QByteArray> dados;
    std::vector<const char*> ptrs;
    dados.reserve(valores.size());
    for (const auto& v : valores) {
        dados.push_back(v.toUtf8());
        ptrs.push_back(v.isNull() ? nullptr : dados.back().constData());
    }
    return c.ExecutaParametros(u8(sql), static_cast<int>(ptrs.size()), ptrs.data(), nullptr, nullptr);
}

// The municipalities go in with one statement per thousand rows.
int insereMunicipios(TzvConexao& c)
{
    const QString texto = QString::fromUtf8(embutidos::MunicipiosIbge().data(),
                                            static_cast<qsizetype>(embutidos::MunicipiosIbge().size()));
    QStringList linhas = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!linhas.isEmpty() && linhas.first().startsWith(QLatin1String("uf\t")))
        linhas.removeFirst();
    QStringList valores;
    int total = 0;
    auto grava = [&] {
        if (valores.isEmpty())
            return;
        c.Executa(QStringLiteral("insert into cidade (uf, codigomunicipio, nomecidade) values ") + valores.join(QLatin1Char(',')));
        valores.clear();
    };
    for (const QString& linha : linhas) {
        const QStringList campos = linha.split(QLatin1Char('\t'));
        if (campos.size() < 3)
            continue;
        bool ok = false;
        const int codigo = campos[1].trimmed().toInt(&ok);
        if (!ok)
            continue;
        valores << QStringLiteral("(%1, %2, %3)")
                       .arg(TzvConexao::Literal(campos[0].trimmed()))
                       .arg(codigo)
                       .arg(TzvConexao::Literal(campos[2].trimmed()));
        ++total;
        if (valores.size() == 1000)
            grava();
    }
    grava();
    return total;
}

// Demo rows are written with the columns the database has: a schema that lacks a column (scripts not
// yet carried) still gets the rest.
class TDemo {
public:
    explicit TDemo(TzvConexao& c) : FC(c) {}

    // The key of the first row whose `coluna` equals `valor` (compared upper-cased when `maiusculas`), 0 when none.
    int Procura(const QString& tabela, const QString& chave, const QString& coluna, const QString& valor, bool maiusculas = false)
    {
        const QString cond = maiusculas ? QStringLiteral("upper(%1) = upper($1)").arg(coluna) : QStringLiteral("%1 = $1").arg(coluna);
        const auto r = executa(FC, QStringLiteral("select %1 from %2 where %3 order by %1 limit 1").arg(chave, tabela, cond), {valor});
        return r.Linhas() ? r.Valor(0, 0).toInt() : 0;
    }

    int Insere(const QString& tabela, const QString& chave, const QList<QPair<QString, QString>>& valores)
    {
        const QSet<QString>& cols = Colunas(tabela);
        QStringList nomes, marcas;
        QList<QString> dados;
        for (const auto& [coluna, valor] : valores) {
            if (!cols.contains(coluna))
                continue;
            nomes << coluna;
            dados << valor;
            marcas << QStringLiteral("$%1").arg(dados.size());
        }
        const auto r = executa(FC, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                                       .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")), chave),
                               dados);
        return r.Valor(0, 0).toInt();
    }

    void Atualiza(const QString& tabela, const QString& chave, int codigo, const QList<QPair<QString, QString>>& valores)
    {
        const QSet<QString>& cols = Colunas(tabela);
        QStringList sets;
        QList<QString> dados;
        for (const auto& [coluna, valor] : valores) {
            if (!cols.contains(coluna))
                continue;
            dados << valor;
            sets << QStringLiteral("%1 = $%2").arg(coluna).arg(dados.size());
        }
        if (sets.isEmpty())
            return;
        dados << QString::number(codigo);
        executa(FC, QStringLiteral("update %1 set %2 where %3 = $%4").arg(tabela, sets.join(QStringLiteral(", ")), chave).arg(dados.size()),
                dados);
    }

    const QSet<QString>& Colunas(const QString& tabela)
    {
        auto it = FColunas.find(tabela);
        if (it == FColunas.end()) {
            QSet<QString> s;
            const auto r = executa(FC, QStringLiteral("select column_name from information_schema.columns "
                                                      "where table_schema = 'public' and table_name = $1"),
                                   {tabela});
            for (int i = 0; i < r.Linhas(); ++i)
                s.insert(r.Valor(i, 0));
            it = FColunas.insert(tabela, s);
        }
        return *it;
    }

private:
    TzvConexao& FC;
    QHash<QString, QSet<QString>> FColunas;
};

const QString V = QStringLiteral("true");
const QString F = QStringLiteral("false");

void insereDemo(TzvConexao& c, const TOpcoesCriaBanco& o)
{
    TDemo d(c);
    // The issuer's city: São Paulo, SP.
    int cidade = d.Procura(QStringLiteral("cidade"), QStringLiteral("codcidade"), QStringLiteral("codigomunicipio"), QStringLiteral("3550308"));
    if (cidade == 0)
        cidade = d.Insere(QStringLiteral("cidade"), QStringLiteral("codcidade"),
                          {{"nomecidade", "São Paulo"}, {"uf", "SP"}, {"codigomunicipio", "3550308"}});
    int regime = d.Procura(QStringLiteral("regimetributario"), QStringLiteral("codregime"), QStringLiteral("nomeregime"), QStringLiteral("Simples Nacional"));
    if (regime == 0)
        regime = d.Insere(QStringLiteral("regimetributario"), QStringLiteral("codregime"), {{"nomeregime", "Simples Nacional"}, {"aliquota", "0"}});
    const QString cod = QString::number(cidade);

    if (c.Executa(QStringLiteral("select count(*) from emitente")).Valor(0, 0) == QLatin1String("0")) {
        d.Insere(QStringLiteral("emitente"), QStringLiteral("codemitente"),
                 {{"razaosocial", "QUORVANE DEMONSTRACAO LTDA"},
                  {"nomefantasia", "Quorvane Demonstração"},
                  {"cnpjcpf", "11.222.333/0001-81"},
                  {"inscricaoestadualrg", "ISENTO"},
                  {"logradouro", "Avenida Paulista"},
                  {"numero", "1000"},
                  {"bairro", "Bela Vista"},
                  {"cep", "01310-100"},
                  {"codcidade", cod},
                  {"telefone", "(11)3333-4444"},
                  {"email", "demonstracao@example.com"},
                  {"responsavel", "Responsável Demonstração"},
                  {"codregime", QString::number(regime)},
                  {"excessofaturamento", F},
                  {"mei", F}});
    }

    // The staff member of the automatic login; running again gives it the password of this run.
    const int func = d.Procura(QStringLiteral("funcionario"), QStringLiteral("codfuncionario"), QStringLiteral("usuario"), o.UsuarioDemo);
    const QList<QPair<QString, QString>> dadosFunc{{"nome", "DEMONSTRAÇÃO"}, {"usuario", o.UsuarioDemo}, {"senha", o.SenhaDemo},
                                                   {"administrador", V},      {"inativo", F},             {"codcidade", cod},
                                                   {"app_ativo", V}};
    int codFunc = func;
    if (func > 0)
        d.Atualiza(QStringLiteral("funcionario"), QStringLiteral("codfuncionario"), func, dadosFunc);
    else
        codFunc = d.Insere(QStringLiteral("funcionario"), QStringLiteral("codfuncionario"), dadosFunc);
    if (d.Procura(QStringLiteral("vendedor"), QStringLiteral("codvendedor"), QStringLiteral("codfuncionario"), QString::number(codFunc)) == 0)
        d.Insere(QStringLiteral("vendedor"), QStringLiteral("codvendedor"),
                 {{"codfuncionario", QString::number(codFunc)}, {"nome", "DEMONSTRAÇÃO"}, {"inativo", F}});

    struct Forma { const char* descricao; const char* nfce; bool troco; const char* tratamento; };
    const Forma formas[] = {{"DINHEIRO", "Dinheiro", true, "Dinheiro"},
                            {"CARTÃO DE CRÉDITO", "Cartão de Crédito", false, "Outras"},
                            {"CARTÃO DE DÉBITO", "Cartão de Débito", false, "Outras"},
                            {"PIX", "Pagamento Instantâneo (PIX)", false, "Outras"}};
    int posicao = 1;
    for (const Forma& f : formas) {
        const bool existe = d.Procura(QStringLiteral("formapagamento"), QStringLiteral("codformapagamento"), QStringLiteral("descricao"),
                                      QString::fromUtf8(f.descricao), true)
                         || d.Procura(QStringLiteral("formapagamento"), QStringLiteral("codformapagamento"),
                                      QStringLiteral("nomepagamentonfce"), QString::fromUtf8(f.nfce), true);
        if (!existe)
            d.Insere(QStringLiteral("formapagamento"), QStringLiteral("codformapagamento"),
                     {{"descricao", QString::fromUtf8(f.descricao)},
                      {"nomepagamentonfce", QString::fromUtf8(f.nfce)},
                      {"permitetroco", f.troco ? V : F},
                      {"tipotratamento", QString::fromUtf8(f.tratamento)},
                      {"posicao", QString::number(posicao)},
                      {"exibirnoapp", V},
                      {"intervalo", "0"},
                      {"parcelas", "0"},
                      {"vendasemcadastro", V}});
        ++posicao;
    }

    for (const char* un : {"UN", "KG"})
        if (d.Procura(QStringLiteral("unidademedida"), QStringLiteral("codunidademedida"), QStringLiteral("nomenclatura"), QString::fromUtf8(un)) == 0)
            d.Insere(QStringLiteral("unidademedida"), QStringLiteral("codunidademedida"),
                     {{"nomenclatura", QString::fromUtf8(un)}, {"descricao", QString::fromUtf8(un) == QLatin1String("UN") ? "UNIDADE" : "QUILOGRAMA"}});

    QHash<QString, int> grupos;
    for (const char* g : {"BEBIDAS", "LANCHES", "PORÇÕES"}) {
        const QString nome = QString::fromUtf8(g);
        int cod = d.Procura(QStringLiteral("grupo"), QStringLiteral("codgrupo"), QStringLiteral("nomegrupo"), nome);
        if (cod == 0)
            cod = d.Insere(QStringLiteral("grupo"), QStringLiteral("codgrupo"), {{"nomegrupo", nome}});
        grupos.insert(nome, cod);
    }

    struct Produto { const char* descricao; const char* grupo; const char* preco; const char* quantidade; };
    const Produto produtos[] = {{"REFRIGERANTE LATA 350ML", "BEBIDAS", "6.00", "48"},
                                {"ÁGUA MINERAL 500ML", "BEBIDAS", "3.50", "60"},
                                {"SUCO NATURAL 500ML", "BEBIDAS", "9.00", "30"},
                                {"X-BURGUER", "LANCHES", "24.90", "40"},
                                {"X-SALADA", "LANCHES", "26.90", "40"},
                                {"BATATA FRITA PORÇÃO", "PORÇÕES", "28.00", "25"}};
    for (const Produto& p : produtos) {
        const QString desc = QString::fromUtf8(p.descricao);
        if (d.Procura(QStringLiteral("produto"), QStringLiteral("codproduto"), QStringLiteral("descricao"), desc) != 0)
            continue;
        d.Insere(QStringLiteral("produto"), QStringLiteral("codproduto"),
                 {{"descricao", desc},
                  {"codgrupo", QString::number(grupos.value(QString::fromUtf8(p.grupo)))},
                  {"preco", QString::fromUtf8(p.preco)},
                  {"quantidade", QString::fromUtf8(p.quantidade)},
                  {"unidademedida", "UN"},
                  {"tipo", "Normal"},
                  {"inativo", F},
                  {"exibirtablet", V},
                  {"aliquotaicms", "0"},
                  {"csosn", "102"},
                  {"cst", "00"}});
    }
}

// Progress of the scripts as a few lines for people.
class TStatusConsole : public IStatusAtualizacao {
public:
    explicit TStatusConsole(std::function<void(const QString&)> m) : FMensagem(std::move(m)) {}
    void Mostrar() override {}
    void Fechar() override {}
    void Titulo(const QString&) override {}
    void Barra(int posicao, int maximo) override { FPos = posicao; FMax = maximo; }
    void Status(const QString& texto) override
    {
        if (FMensagem && texto.contains(QLatin1String("Etapa")) && (FPos % 250 == 0 || FPos == FMax - 1))
            FMensagem(texto);
    }

private:
    std::function<void(const QString&)> FMensagem;
    int FPos = 0, FMax = 0;
};

} // namespace

TResultadoCriaBanco CriaBancoEmpresa(const TOpcoesCriaBanco& o)
{
    const QString nome = o.Nome.trimmed();
    if (nome.isEmpty())
        falha(QStringLiteral("Informe o nome do banco de dados."));
    if (o.Demo && o.SenhaDemo.isEmpty())
        falha(QStringLiteral("A senha do usuário de demonstração não foi informada."));
    auto mensagem = [&](const QString& m) {
        if (o.Mensagem)
            o.Mensagem(m);
    };

    TResultadoCriaBanco res;
    {
        TzvConexao adm;
        configura(adm, o, QStringLiteral("postgres"));
        adm.Connect();
        bool existe = executa(adm, QStringLiteral("select 1 from pg_database where datname = $1"), {nome}).Linhas() > 0;
        if (existe && o.Substituir) {
            adm.Executa(QStringLiteral("drop database %1 with (force)").arg(TzvConexao::Identificador(nome)));
            existe = false;
        }
        if (!existe) {
            adm.Executa(QStringLiteral("create database %1 template template0 encoding 'UTF8'").arg(TzvConexao::Identificador(nome)));
            res.Criado = true;
            mensagem(QStringLiteral("Banco de dados %1 criado.").arg(nome));
        } else {
            mensagem(QStringLiteral("Banco de dados %1 já existe: só os scripts pendentes serão executados.").arg(nome));
        }
    }

    TzvConexao banco;
    configura(banco, o, nome);
    if (res.Criado) {
        try {
            banco.Connect();
            banco.Executa(QStringLiteral("set client_min_messages to warning"));
            // One implicit transaction: the core tables are there whole or not at all.
            banco.ExecutaUtf8(QByteArray(embutidos::BootstrapBanco().data(), static_cast<qsizetype>(embutidos::BootstrapBanco().size())));
            if (o.Municipios)
                mensagem(QStringLiteral("%1 municípios gravados.").arg(insereMunicipios(banco)));
        } catch (...) {
            // A half-made database would be taken for a company on the next run.
            banco.Disconnect();
            try {
                TzvConexao adm;
                configura(adm, o, QStringLiteral("postgres"));
                adm.Executa(QStringLiteral("drop database if exists %1 with (force)").arg(TzvConexao::Identificador(nome)));
            } catch (...) {
            }
            throw;
        }
        banco.Disconnect();
    }

    TDMAtualizacao dm(o.Scripts);
    TStatusConsole status(o.Mensagem);
    dm.StatusAtualizacao = &status;
    dm.AtualizarBanco(banco, false, false);
    res.Scripts = dm.Resumo().Scripts;
    res.Comandos = dm.Resumo().Comandos;
    res.Falhas = dm.Resumo().Falhas;

    banco.Connect();
    banco.Executa(QStringLiteral("set client_min_messages to warning"));
    const QString versao = banco.Executa(QStringLiteral("select versaobanco from configuracao")).Valor(0, 0);
    res.VersaoFinal = versao.isEmpty() ? -1 : versao.toInt();
    mensagem(QStringLiteral("%1 scripts executados (%2 comandos, %3 com erro registrados no log); versão %4.")
                 .arg(res.Scripts)
                 .arg(res.Comandos)
                 .arg(res.Falhas)
                 .arg(res.VersaoFinal));

    const int ultima = (o.Scripts ? o.Scripts : TAtualizacaoBanco::Programa())->ListaAtualizacoes.Count() - 1;
    if (res.VersaoFinal < ultima)
        falha(QStringLiteral("O banco de dados %1 ficou na versão %2 (a última é %3): veja o log.").arg(nome).arg(res.VersaoFinal).arg(ultima));

    if (o.Demo) {
        insereDemo(banco, o);
        mensagem(QStringLiteral("Dados de demonstração gravados."));
    }
    return res;
}

} // namespace zv
