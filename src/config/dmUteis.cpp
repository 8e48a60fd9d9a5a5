#include "config/dmUteis.h"

#include "persistence/database/dmDM1.h"
#include "platform/Arredondamento.h"
#include "platform/Relogio.h"

TDMUteis* TDMUteis::DMUteis = nullptr;

TDMUteis::TDMUteis()
{
    QListaUsuario.SetSQL(QStringLiteral(
        "select codfuncionario, administrador, inativo from funcionario "
        "where codfuncionario = :CODFUNCIONARIO and senha = :SENHA"));
    QFuncionarioCartao.SetSQL(QStringLiteral(
        "select codfuncionario, usuario, senha, nome, administrador, inativo "
        "from funcionario where codfuncionario = :codfuncionario"));
    qInsereOperacoes.SetSQL(QStringLiteral(
        "insert into operacaoadm (formulario, codusuario, dataoperacao, tipooperacao) "
        "values (:formulario, :codusuario, :dataoperacao, :tipooperacao)"));
    QListaIBPT.SetSQL(QStringLiteral("select codibpt, aliqnacional from ibpt where ncm = :ncm"));
    QConfiguracao.SetSQL(QStringLiteral("select integracaoifood, tempoconsultapedidoanotaai from configuracao2"));
    QConfiguracao.AdicionaCampo(QStringLiteral("integracaoifood"), ftBoolean);
    QConfiguracao.AdicionaCampo(QStringLiteral("tempoconsultapedidoanotaai"), ftInteger);
    if (!DMUteis)
        DMUteis = this;
}

TDMUteis::~TDMUteis()
{
    if (DMUteis == this)
        DMUteis = nullptr;
}

TDMUteis& TDMUteis::Instancia()
{
    if (!DMUteis)
        throw Exception(QStringLiteral("O módulo de dados DMUteis não foi criado."));
    return *DMUteis;
}

TzvDataSet& TDMUteis::NaConexaoPrincipal(TzvDataSet& query)
{
    query.Close();
    TzvConexao* conexao = ConexaoPrincipal();
    if (!conexao)
        throw Exception(QStringLiteral("O módulo de dados DM1 não foi criado."));
    if (query.Connection() != conexao)
        query.SetConnection(conexao);
    return query;
}

double CalculaValorIBPT(const QString& ncm, double valor)
{
    TzvDataSet& q = TDMUteis::NaConexaoPrincipal(TDMUteis::Instancia().QListaIBPT);
    q.ParamByName(QStringLiteral("ncm")).SetAsString(ncm);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("codibpt")).AsInteger() < 1)
        return 0;
    return zv::ArredondaABNT(q.FieldByName(QStringLiteral("aliqnacional")).AsFloat() * valor / 100, 2);
}

void GravaOperacaoADM(const QString& formulario, const QString& tipoOperacao, int codUsuario)
{
    TzvDataSet& q = TDMUteis::NaConexaoPrincipal(TDMUteis::Instancia().qInsereOperacoes);
    q.ParamByName(QStringLiteral("formulario")).SetAsString(formulario);
    q.ParamByName(QStringLiteral("codusuario")).SetAsInteger(codUsuario);
    q.ParamByName(QStringLiteral("dataoperacao")).SetAsDateTime(TDateTime::FromQDateTime(zv::Agora()));
    q.ParamByName(QStringLiteral("tipooperacao")).SetAsString(tipoOperacao);
    q.ExecSQL();
}
