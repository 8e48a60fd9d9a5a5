#include "config/ControllerConfiguracao2.h"

#define QV_CONTROLLER TController_Configuracao2
#define QV_REGISTRO TConfiguracao2

std::shared_ptr<izvDAO<TConfiguracao2>> TController_Configuracao2::GetDao() { return zv::NovoDAO<TConfiguracao2>(); }

std::unique_ptr<TConfiguracao2> TController_Configuracao2::GetConfig2()
{
    auto dao = GetDao();
    dao->Find(1);
    return dao->First();
}

std::unique_ptr<TConfiguracao2> TController_Configuracao2::GetConfigObsItens()
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("identificacaoacrescimo"), QStringLiteral("rest_quebrarlinhaobsitens")}).Find(1);
    zv::ItemLista(dao->Itens());
    return dao->First();
}

bool TController_Configuracao2::AtualizaUltimaExportacaoApi(TConfiguracao2& Config2)
{
    auto dao = GetDao();
    Config2.UltimaExportacaoImportacaoApi = Now();
    dao->Update({CampoValor(QStringLiteral("ultimaexportacaoimportacaoapi"), Now(), twIgual)},
                {CampoValor(zv::config::ColunaChaveConfiguracao, Config2.CodConfiguracao, twIgual)});
    return true;
}

QV_ACESSOS_CONFIGURACAO2(QV_DEFINE_ACESSO)

int TController_Configuracao2::GetIntegracaoPorCampo(const QString& ACampo)
{
    if (ACampo.trimmed().isEmpty())
        return 0;
    auto dao = GetDao();
    dao->Campos({ACampo}).Find(1);
    const TConfiguracao2& registro = zv::ItemLista(dao->Itens());
    for (const zv::Propriedade& p : zv::MetadadosDe<TConfiguracao2>().Propriedades()) {
        if (p.Nome().compare(ACampo, Qt::CaseInsensitive) != 0)
            continue;
        // An unset payment code (a null of the Nullable columns) reads as "none", like a plain 0.
        const Variant valor = p.GetValueNullable(&registro);
        return valor.IsNullOrEmpty() ? 0 : valor.ToInt();
    }
    return 0;
}

void TController_Configuracao2::SetIntegracao(const QString& ACampo, int ACodFormaPagamento)
{
    zv::config::GravaTodasLinhas(*GetDao(), ACampo, ACodFormaPagamento);
}

const std::vector<zv::config::TAcessoConfiguracao>& TController_Configuracao2::Acessos()
{
    static const std::vector<zv::config::TAcessoConfiguracao> lista{QV_ACESSOS_CONFIGURACAO2(QV_DESCREVE_ACESSO)};
    return lista;
}
