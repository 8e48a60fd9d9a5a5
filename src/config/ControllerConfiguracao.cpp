#include "config/ControllerConfiguracao.h"

#include "persistence/database/zvDataSet.h"
#include "persistence/values/zvEncoding.h"

#define QV_CONTROLLER TController_Configuracao
#define QV_REGISTRO TConfiguracao

std::shared_ptr<izvDAO<TConfiguracao>> TController_Configuracao::GetDao() { return zv::NovoDAO<TConfiguracao>(); }

QV_ACESSOS_CONFIGURACAO(QV_DEFINE_ACESSO)

std::unique_ptr<TConfiguracao> TController_Configuracao::GetConfigDanfeNfce()
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("pdvexibirdescontoacrescimoitem"), QStringLiteral("pdvimprimiemumalinha"),
                 QStringLiteral("pdvvisualizarimpressoes"), QStringLiteral("rel_largura"), QStringLiteral("rel_margemtopo"),
                 QStringLiteral("rel_margemfundo"), QStringLiteral("rel_margemesquerda"), QStringLiteral("rel_margemdireita"),
                 QStringLiteral("rel_danfcasasdecimais"), QStringLiteral("rel_larguralogo"), QStringLiteral("rel_algutalogo")})
        .Find(1);
    return dao->First();
}

std::unique_ptr<TConfiguracao> TController_Configuracao::getConfigLocalizaProduto()
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("exibircodalternativoa"), QStringLiteral("exibircodalternativob"),
                 QStringLiteral("exibircodalternativoc"), QStringLiteral("perquisarporreferencia"),
                 QStringLiteral("trocarcaractereespecialcodigobarra")})
        .Find(0);
    return dao->First();
}

QString TController_Configuracao::GetLogoDataString()
{
    // A query of its own, outside the pool: the logo can be large and is read once per receipt layout.
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(QStringLiteral("select pdvlogodanfe from configuracao"));
    q.Open();
    if (q.Eof())
        return QString();
    const QByteArray logo = q.FieldByName(QStringLiteral("pdvlogodanfe")).AsBytes();
    if (logo.isEmpty())
        return QString();
    return zv::Decodifica(logo, zv::TEncoding::ANSI);
}

void TController_Configuracao::setZerarSequenciaDiaria(bool Zerar)
{
    zv::config::GravaTodasLinhas(*GetDao(), {CampoValor(QStringLiteral("zerarsequenciadiaria"), Zerar, twIgual),
                                             CampoValor(QStringLiteral("zerarsequenciadiariabalcao"), Zerar, twIgual)});
}

std::unique_ptr<TConfiguracao> TController_Configuracao::GetConfigEntrega()
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("sequenciaunificada"), QStringLiteral("zerarsequenciadiaria"), QStringLiteral("taxaentrega")}).Find(1);
    zv::ItemLista(dao->Itens());
    return dao->First();
}

const std::vector<zv::config::TAcessoConfiguracao>& TController_Configuracao::Acessos()
{
    static const std::vector<zv::config::TAcessoConfiguracao> lista{QV_ACESSOS_CONFIGURACAO(QV_DESCREVE_ACESSO)};
    return lista;
}
