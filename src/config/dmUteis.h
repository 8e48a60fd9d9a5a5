#pragma once
// The shared utility data module: the staff queries of the authorisation window, the audit insert, the
// approximate-tax look-up and the settings of the mail component. Its queries run on the main connection
// (TDM1::GetConn), taken again at every use, since the login points the main connection elsewhere.
#include "persistence/zvDataSet.h"

#include <QString>

// Settings of the mail component (the suggestion mail sets the rest before sending).
struct TConfiguracaoMail {
    QString Host = QStringLiteral("127.0.0.1");
    QString Port = QStringLiteral("25");
    int Attempts = 3;
    QString DefaultCharset = QStringLiteral("UTF-8");   // of the message sent
    QString IDECharset = QStringLiteral("CP1252");      // of the texts handed to it
};

class TDMUteis {
public:
    TDMUteis();   // becomes the global DMUteis when there is none
    ~TDMUteis();
    TDMUteis(const TDMUteis&) = delete;
    TDMUteis& operator=(const TDMUteis&) = delete;

    static TDMUteis* DMUteis;
    // The program's instance; raises when the module was not created.
    static TDMUteis& Instancia();

    // codfuncionario, administrador, inativo of the employee with CODFUNCIONARIO and SENHA.
    TzvDataSet QListaUsuario;
    // codfuncionario, usuario, senha, nome, administrador, inativo of the employee codfuncionario.
    TzvDataSet QFuncionarioCartao;
    // One operacaoadm row from formulario, codusuario, dataoperacao, tipooperacao.
    TzvDataSet qInsereOperacoes;
    // codibpt, aliqnacional of the ibpt row of one ncm.
    TzvDataSet QListaIBPT;

    TConfiguracaoMail ACBrMail1;

    // Closes the query and points it at the current main connection.
    static TzvDataSet& NaConexaoPrincipal(TzvDataSet& query);
};
