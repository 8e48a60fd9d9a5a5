#include "registers/ControllerCliente.h"

#include "config/ControllerEmitente.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvTransacao.h"
#include "persistence/compression/zvUtils.h"
#include "registers/ControllerCidade.h"

namespace controller::cliente {

namespace {

const QString NomeConsumidorFinal = QStringLiteral("Consumidor Final");

// Serialises the find-or-insert of one customer between connections (two copies of the program on one
// database) until the outermost transaction ends. Keys of different customers may share a hash: they
// then only wait for each other.
void TravaCliente(TzvConexao& conexao, const QString& aChave)
{
    if (conexao.IsMySQL())
        return;
    const QByteArray chave = aChave.toUtf8();
    const char* valores[1] = {chave.constData()};
    const int tamanhos[1] = {static_cast<int>(chave.size())};
    const int formatos[1] = {0};
    conexao.ExecutaParametros(QByteArrayLiteral("select 1 from (select pg_advisory_xact_lock(hashtextextended($1, 0))) t"),
                              1, valores, tamanhos, formatos);
}

std::shared_ptr<izvDAO<TClienteLocalizacao>> DaoLocalizacao() { return zv::NovoDAO<TClienteLocalizacao>(); }

// The customer of that Anota AI id (0 when none) and, only when there is none, the city it gets
// (GetCodCidade's), in one statement: the city register's version travels with the look-up, so a new
// customer costs no second statement unless the register changed.
int PorIdAnotaAi(const TCliente& Cliente, int& CodCidade)
{
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(QStringLiteral("select k.codcliente, case when k.codcliente is null then ") + controller::cidade::SqlVersaoCidades()
             + QStringLiteral(" end as versaocidade from (select (select c.codcliente from cliente c where c.anotaai_id = :anotaai_id"
                              " limit 1) as codcliente) k"));
    q.ParamByName(QStringLiteral("anotaai_id")).SetAsString(Cliente.AnotaAi_Id);
    q.Open();
    const int codigo = q.Eof() ? 0 : q.FieldByName(QStringLiteral("codcliente")).AsInteger();
    const QString versao = q.Eof() ? QString() : q.FieldByName(QStringLiteral("versaocidade")).AsString();
    q.Close();
    if (codigo <= 0)
        CodCidade = controller::cidade::CodCidadeOuEmitente(controller::cidade::BuscaCidade(versao, Cliente.Uf, Cliente.Nomecidade));
    return codigo;
}

// Whether the six address columns that AtualizarEnderecoCliente writes are all blank in the record.
bool EnderecoEmBranco(const TCliente& Cliente)
{
    for (const QString* campo : {&Cliente.Bairro, &Cliente.Logradouro, &Cliente.Numero, &Cliente.Cep, &Cliente.PontoReferencia,
                                 &Cliente.Complemento})
        if (!campo->trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

std::shared_ptr<izvDAO<TCliente>> GetDao() { return zv::NovoDAO<TCliente>(); }

QString ChaveTravaCliente(const TCliente& Cliente)
{
    const QChar separador(0x1f);
    return !Cliente.AnotaAi_Id.trimmed().isEmpty()
        ? QStringLiteral("cliente/anotaai/") + Cliente.AnotaAi_Id
        : QStringLiteral("cliente/") + CopiaInicio(Cliente.Razaosocialnome, 65) + separador + CopiaInicio(Cliente.Logradouro, 41)
            + separador + CopiaInicio(Cliente.Numero, 20);
}

int LocalizarOuInserirCliente(std::unique_ptr<TCliente> Cliente) { return LocalizarOuInserirCliente(std::move(Cliente), false); }

int LocalizarOuInserirCliente(std::unique_ptr<TCliente> Cliente, bool TravaDoChamador, bool Retirada)
{
    if (!Cliente)
        throw Exception(QStringLiteral("Cliente não informado."));
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    TzvTransacao transacao(conexao, TzvTransacao::Participante);

    const bool porId = !Cliente->AnotaAi_Id.trimmed().isEmpty();
    if (!TravaDoChamador)
        TravaCliente(conexao, ChaveTravaCliente(*Cliente));

    int codigo = 0;
    int codcidade = 0;
    if (porId) {
        codigo = PorIdAnotaAi(*Cliente, codcidade);
    } else {
        auto dao = DaoLocalizacao();
        dao->Campos({QStringLiteral("codcliente")})
            .AddWhere(QStringLiteral("razaosocialnome"), Cliente->Razaosocialnome, twIgual)
            .AddWhere(QStringLiteral("logradouro"), Cliente->Logradouro, twIgual)
            .AddWhere(QStringLiteral("numero"), Cliente->Numero, twIgual)
            .Find(1);
        if (!dao->Itens().empty())
            codigo = dao->Itens().front()->Codcliente;
        else
            codcidade = controller::cidade::GetCodCidade(Cliente->Uf, Cliente->Nomecidade);
    }

    if (codigo > 0) {
        if (!Retirada && !EnderecoEmBranco(*Cliente))
            AtualizarEnderecoCliente(codigo, *Cliente);
    } else {
        Cliente->Codcliente = 0;
        Cliente->Codcidade = codcidade;
        GetDao()->InsertOrUpdate(*Cliente, 0);
        codigo = Cliente->Codcliente;
    }
    transacao.Commit();
    return codigo;
}

void AtualizarEnderecoCliente(int CodCliente, const TCliente& Cliente)
{
    GetDao()->Update({CampoValor(QStringLiteral("bairro"), Cliente.Bairro, twIgual),
                      CampoValor(QStringLiteral("logradouro"), Cliente.Logradouro, twIgual),
                      CampoValor(QStringLiteral("numero"), Cliente.Numero, twIgual),
                      CampoValor(QStringLiteral("cep"), Cliente.Cep, twIgual),
                      CampoValor(QStringLiteral("pontoreferencia"), Cliente.PontoReferencia, twIgual),
                      CampoValor(QStringLiteral("complemento"), Cliente.Complemento, twIgual)},
                     {CampoValor(QStringLiteral("codcliente"), CodCliente, twIgual)});
}

int GetConsumidorFinal()
{
    try {
        TzvConexao& conexao = *zv::ConexaoObrigatoria();
        TzvTransacao transacao(conexao, TzvTransacao::Participante);
        TravaCliente(conexao, QStringLiteral("cliente/consumidorfinal"));

        auto dao = DaoLocalizacao();
        dao->Campos({QStringLiteral("codcliente"), QStringLiteral("razaosocialnome"), QStringLiteral("codcidade")})
            .AddWhere(CampoValor(QStringLiteral("razaosocialnome"), NomeConsumidorFinal, twIgual))
            .Find(0);
        int codigo = dao->First()->Codcliente;
        if (codigo <= 0) {
            TCliente consumidor;
            consumidor.Razaosocialnome = NomeConsumidorFinal;
            consumidor.Codcidade = controller::emitente::GetCodCidadeEmitente(0);
            GetDao()->InsertOrUpdate(consumidor, 0);
            codigo = consumidor.Codcliente;
        }
        transacao.Commit();
        return codigo;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao Obter Consumidor Final - ") + e.Message());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao Obter Consumidor Final - ") + QString::fromUtf8(e.what()));
    }
}

} // namespace controller::cliente
