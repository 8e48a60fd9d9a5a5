#include "registers/ControllerCidade.h"

#include "config/ControllerEmitente.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/compression/zvUtils.h"

#include <QHash>

#include <mutex>
#include <vector>

namespace controller::cidade {

namespace {
constexpr int TamanhoNome = 41;
constexpr int TamanhoUf = 2;

QString NomeBusca(const QString& NomeCidade) { return CopiaInicio(NomeCidade.trimmed(), TamanhoNome); }
QString UfBusca(const QString& Uf) { return CopiaInicio(Uf.trimmed(), TamanhoUf); }

// The register as the match reads it: per state, its cities by ascending code, and the cities of each
// exact name. A city without a name never matches; one without a state only when no state is given.
class TRegistroCidades {
public:
    QString Versao;

    void Adiciona(int aCodigo, const QString& aNome, const QString& aUf, bool aUfNula)
    {
        const QString uf = aUfNula ? QString() : ChaveSemAcento(aUf);
        int e = 0;
        while (e < int(FEstados.size()) && !(FEstados[e].Nula == aUfNula && FEstados[e].Chave == uf))
            ++e;
        if (e == int(FEstados.size()))
            FEstados.push_back({uf, aUfNula, {}});
        const QString nome = ChaveSemAcento(aNome);
        FEstados[e].Cidades.push_back({aCodigo, nome});
        FPorNome[nome].push_back({aCodigo, e});
    }

    // The exact name in a state that matches first, then the lowest code among the names that contain
    // it; 0 when none.
    int Busca(const QString& aUf, const QString& aNome) const
    {
        const auto exatas = FPorNome.constFind(aNome);
        if (exatas != FPorNome.cend())
            for (const auto& [codigo, estado] : *exatas)
                if (EstadoServe(FEstados[estado], aUf))
                    return codigo;
        bool achou = false;
        int menor = 0;
        for (const auto& estado : FEstados) {
            if (!EstadoServe(estado, aUf))
                continue;
            for (const auto& cidade : estado.Cidades)
                if (cidade.Nome.contains(aNome)) {
                    if (!achou || cidade.Codigo < menor)
                        menor = cidade.Codigo;
                    achou = true;
                    break;
                }
        }
        return menor;
    }

private:
    struct Cidade {
        int Codigo;
        QString Nome;
    };
    struct Estado {
        QString Chave;
        bool Nula;
        std::vector<Cidade> Cidades;   // ascending code, as read
    };
    struct Exata {
        int Codigo;
        int Estado;
    };

    static bool EstadoServe(const Estado& e, const QString& aUf) { return aUf.isEmpty() || (!e.Nula && e.Chave.contains(aUf)); }

    std::vector<Estado> FEstados;
    QHash<QString, std::vector<Exata>> FPorNome;   // each ascending code
};

std::mutex TravaRegistro;
TRegistroCidades Registro;

// Reads the whole register with its version, in one statement (one snapshot), so the version held is
// never newer than the cities held; what is held changes only once the reading is complete.
void LeRegistro(TzvConexao& aConexao)
{
    TzvDataSet q(&aConexao);
    q.SetSQL(QStringLiteral("select v.versao, c.codcidade, c.nomecidade, c.uf from (select ") + SqlVersaoCidades()
             + QStringLiteral(" as versao) v left join cidade c on c.nomecidade is not null order by c.codcidade"));
    q.Open();
    TRegistroCidades lido;
    for (q.First(); !q.Eof(); q.Next()) {
        lido.Versao = q.FieldByName(QStringLiteral("versao")).AsString();
        if (q.FieldByName(QStringLiteral("codcidade")).IsNull())
            continue;
        const auto& uf = q.FieldByName(QStringLiteral("uf"));
        lido.Adiciona(q.FieldByName(QStringLiteral("codcidade")).AsInteger(), q.FieldByName(QStringLiteral("nomecidade")).AsString(),
                      uf.AsString(), uf.IsNull());
    }
    q.Close();
    Registro = std::move(lido);
}

} // namespace

std::shared_ptr<izvDAO<TCidade>> GetDao() { return zv::NovoDAO<TCidade>(); }

QString ChaveSemAcento(const QString& aTexto)
{
    // remove_acento's own pairs, already in lower case.
    static const QString de = QStringLiteral("áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜñÑçÇÿýÝ");
    static const QString para = QStringLiteral("aaaaaaaaaaeeeeeeeeiiiiiiiioooooooooouuuuuuuunnccyyy");
    QString r = aTexto;
    for (QChar& c : r)
        if (c.unicode() >= 0x80) {
            const qsizetype i = de.indexOf(c);
            if (i >= 0)
                c = para[i];
        }
    return r.toLower();
}

QString SqlVersaoCidades()
{
    // A database made from another one (a copy, a template) starts with its counter: its identity tells
    // them apart.
    return QStringLiteral("(select (select oid from pg_database where datname = current_database())::text || '/'"
                          " || coalesce(sum(versao), 0)::text from cidade_versao)");
}

int BuscaCidade(const QString& Versao, const QString& Uf, const QString& NomeCidade)
{
    const QString nome = NomeBusca(NomeCidade);
    // A blank name would match every city.
    if (nome.isEmpty())
        return 0;
    std::lock_guard<std::mutex> trava(TravaRegistro);
    if (Versao.isEmpty() || Registro.Versao != Versao)
        LeRegistro(*zv::ConexaoObrigatoria());
    return Registro.Busca(ChaveSemAcento(UfBusca(Uf)), ChaveSemAcento(nome));
}

int CodCidadeOuEmitente(int CodCidade) { return CodCidade > 0 ? CodCidade : controller::emitente::GetCodCidadeEmitente(0); }

int GetCodCidade(const QString& Uf, const QString& NomeCidade)
{
    if (NomeBusca(NomeCidade).isEmpty())
        return CodCidadeOuEmitente(0);
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(QStringLiteral("select ") + SqlVersaoCidades() + QStringLiteral(" as versao"));
    q.Open();
    const QString versao = q.FieldByName(QStringLiteral("versao")).AsString();
    q.Close();
    return CodCidadeOuEmitente(BuscaCidade(versao, Uf, NomeCidade));
}

} // namespace controller::cidade
