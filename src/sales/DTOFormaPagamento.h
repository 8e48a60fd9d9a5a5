#pragma once
// A payment method (cash, card, PIX, vouchers, receivables…): formapagamento on PostgreSQL,
// forma_pagamento_apps on MySQL. This program only reads it.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"
#include "sales/uTefTipos.h"

#include <QString>

struct TFormaPagamento : TzvEntidade {
    ZV_ENTIDADE(TFormaPagamento, Tabela("formapagamento", "forma_pagamento_apps", "f"))
    ZV_PROP(int,       ID,                           Campo("", "id", ""), PKMy | AutoIncMy | IgnorePg)
    ZV_PROP(int,       Codformapagamento,            Campo("codformapagamento", "codformapagamento", ""), PKPg | PKMy)
    ZV_PROP(int,       Empresa_id,                   Campo("", "empresa_id", ""), PKMy | IgnorePg)
    ZV_PROP(int,       Posicao,                      Campo("posicao", "posicao", ""))
    ZV_PROP(QString,   Descricao,                    Campo("descricao", "descricao", ""), FormatField(40, 0))
    ZV_PROP(bool,      Permitetroco,                 Campo("permitetroco", "permitetroco", ""))
    ZV_PROP(bool,      App_Restrita,                 Campo("app_restrita", "app_restrita", ""))
    ZV_PROP(QString,   Tipotratamento,               Campo("tipotratamento", "tipotratamento", ""), FormatField(20, 0))
    ZV_PROP(bool,      Tef,                          Campo("tef", "tef", ""))
    ZV_PROP(QString,   Ferivonpaytipo,               Campo("ferivonpaytipo", "ferivonpaytipo", ""), FormatField(20, 0))
    ZV_PROP(QString,   Chavepix,                     Campo("chavepix", "chavepix", ""), FormatField(100, 0))
    ZV_PROP(TDateTime, Updated_at,                   Campo("updated_at", "updated_at", ""))
    ZV_PROP(TDateTime, Created_at,                   Campo("created_at", "created_at", ""))
    ZV_PROP(QString,   NomePagamentoNfce,            Campo("nomepagamentonfce", "nomepagamentonfce", ""), FormatField(60, 0))
    ZV_PROP(bool,      ExibirNoApp,                  Campo("exibirnoapp", "exibirnoapp", ""))
    ZV_PROP(bool,      App_Autoatendimento,          Campo("app_autoatendimento", "app_autoatendimento", ""))
    ZV_PROP(int,       Intervalo,                    Campo("intervalo", "intervalo", ""))
    ZV_PROP(int,       Parcelas,                     Campo("parcelas", "parcelas", ""))
    ZV_PROP(int,       Qtdparcelasaprazo,            Campo("qtdparcelasaprazo", "", ""), IgnoreMy)
    ZV_PROP(QString,   Tipo_Pagamento,               Campo("", "tipo_pagamento", ""), IgnorePg, FormatField(2, 0))
    ZV_PROP(double,    PorcentagemAcrescimo,         Campo("porcentagemacrescimo", "porcentagemacrescimo", ""))
    ZV_PROP(double,    PorcentagemDesconto,          Campo("porcentagemdesconto", "porcentagemdesconto", ""))
    ZV_PROP(bool,      Cheque,                       Campo("cheque", "", ""), IgnoreMy)
    ZV_PROP(bool,      ContasReceber,                Campo("contasreceber", "", ""), IgnoreMy)
    ZV_PROP(bool,      VendaComImpedimento,          Campo("vendacomimpedimento", "", ""), IgnoreMy)
    ZV_PROP(bool,      BaixarLimite,                 Campo("baixarlimite", "", ""), IgnoreMy)
    ZV_PROP(bool,      PdvContasAReceberDireto,      Campo("pdvcontasareceberdireto", "", ""), IgnoreMy)
    ZV_PROP(int,       CodPlanodeContasCaixa,        Campo("codplanodecontascaixa", "", ""), FKPg | IgnoreMy)
    ZV_PROP(bool,      VendaSemCadastro,             Campo("vendasemcadastro", "", ""), IgnoreMy)
    ZV_PROP(bool,      ObrigatorioSelecionarCliente, Campo("obrigatorioselecionarcliente", "", ""), IgnoreMy)
    ZV_PROP(bool,      CartaoPos,                    Campo("cartaopos", "", ""), IgnoreMy)
    ZV_PROP(bool,      ExibirQrcodeNaTela,           Campo("exibirqrcodenatela", "", ""), IgnoreMy)
    ZV_PROP(double,    ValorMinimo,                  Campo("valorminimo", "", ""), IgnoreMy)
    ZV_PROP(QString,   Tef_Tipo,                     Campo("tef_tipo", "tef_tipo", ""))
    ZV_PROP(QString,   Tef_Tipo_Parcelamento,        Campo("tef_tipo_parcelamento", "tef_tipo_parcelamento", ""))
    ZV_PROP(int,       Tef_Parcelas,                 Campo("tef_parcelas", "tef_parcelas", ""))
    ZV_PROP(bool,      Troca,                        Campo("troca", "", ""), IgnoreMy)
    ZV_PROP(QString,   TipoPreco,                    Campo("tipopreco", "tipopreco", ""))
    ZV_PROP(double,    Cashback,                     Campo("cashback", "", ""), IgnoreMy)
    ZV_PROP(bool,      UtilizarCashback,             Campo("utilizarcashback", "", ""), IgnoreMy)
    ZV_PROP(int,       codplanocontasaidaretaguarda, Campo("codplanocontasaidaretaguarda", "", ""), FKPg | IgnoreMy)
    ZV_PROP(bool,      abrirgaveta,                  Campo("abrirgaveta", "", ""), IgnoreMy)
    ZV_PROP(double,    App_Valor_Minimo_Pedido,      Campo("app_valor_minimo_pedido", "app_valor_minimo_pedido", ""))
    ZV_PROP(QString,   tipo_picpay,                  Campo("tipo_picpay", "tipo_picpay", ""))
    ZV_PROP(QString,   Modo,                         Campo("modo", "modo", ""), FormatField(16, 0))
    ZV_PROP(int,       ParcelasMaximas,              Campo("parcelas_maximas", "parcelas_maximas", ""))
    ZV_PROP(QString,   ModalidadeCreditoPadrao,      Campo("modalidade_credito_padrao", "modalidade_credito_padrao", ""), FormatField(32, 0))
    ZV_PROP(QString,   SubtipoVoucher,               Campo("subtipo_voucher", "subtipo_voucher", ""), FormatField(16, 0))

    // The card-terminal financing kind from Tef_Tipo_Parcelamento, compared exactly (case and accents
    // count): "Á Vista", "Parcelado Emissor", "Parcelado Estabelecimento"; anything else is undefined.
    TACBrTEFModalidadeFinanciamento GetModalidadeFinanciamento() const
    {
        if (Tef_Tipo_Parcelamento == QStringLiteral("Á Vista"))
            return tefmfAVista;
        if (Tef_Tipo_Parcelamento == QStringLiteral("Parcelado Emissor"))
            return tefmfParceladoEmissor;
        if (Tef_Tipo_Parcelamento == QStringLiteral("Parcelado Estabelecimento"))
            return tefmfParceladoEstabelecimento;
        return tefmfNaoDefinido;
    }
};
