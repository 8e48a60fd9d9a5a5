#pragma once
// Record classes used by the mapping tests: the key/value settings record as the system declares it,
// a record with joined tables and select aliases, and one with every kind of member.
#include "config/DTOConfig.h"   // the settings record itself (header only)
#include "persistence/mapping/zvRTTIHelper.h"

// Staff with the seller joined on PostgreSQL, the user table joined on MySQL, and select aliases.
struct TFuncionarioTeste : TzvEntidade {
    ZV_ENTIDADE(TFuncionarioTeste, Tabela("Funcionario", "funcionario_apps", "f"),
                RelacionamentoPg(" LEFT JOIN vendedor v on v.codfuncionario = f.codfuncionario "),
                RelacionamentoMy(" inner join usuarios u on u.id = f.usuario_id "))
    ZV_PROP(int,     Codfuncionario, Campo("codfuncionario", "codfuncionario", "f", "f", ""), PKPg | PKMy | AutoIncPG)
    ZV_PROP(int,     Codvendedor,    Campo("codvendedor", "codvendedor", "v", "f", ""), CampoJoinPg)
    ZV_PROP(int,     Usuario_id,     Campo("usuario_id", "usuario_id", "", "f", ""), IgnorePg | FKMy)
    ZV_PROP(QString, Nome,           Campo("nome", "nome", "f", "", ""), FormatField(41, 0))
    ZV_PROP(QString, Login,          Campo("nome", "login", "v", "u", "loginJson"), AliasCampo("Vendedor"),
            CampoJoinPg | CampoJoinMy)
    ZV_PROP(QString, UF,             Campo("UF", "", "f", "", ""), VazioNull, FormatField(2, 0))
    ZV_PROP(bool,    Ativo,          Campo("ativo", "ativo", "f", "f", ""), BooleanFalseNull)
    ZV_PROP(double,  Comissao,       Campo("comissao", "comissao", "f", "f", ""), DoubleZeroNull, FormatField(10, 4))
    ZV_PROP(int,     Empresa_id,     Campo("empresa_id", "empresa_id", "f", "f", ""), IgnorePg | PKMy)
};
