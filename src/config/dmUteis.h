#pragma once
// The shared utility data module of the application: the staff queries of the authorisation window, the
// audit insert, the approximate-tax look-up, the integration settings the main window reads, the
// table-service word and the settings of the mail component. Its queries run on the main connection
// (TDM1::GetConn), taken again at every use, since the login points the main connection elsewhere.
#include "persistence/database/zvDataSet.h"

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

    // "select integracaoifood, tempoconsultapedidoanotaai from configuracao2", with its two persistent
    // fields (integracaoifood Boolean, tempoconsultapedidoanotaai Integer).
    TzvDataSet QConfiguracao;

    QString TipoMesa = QStringLiteral("Mesa");
    TConfiguracaoMail ACBrMail1;

    // Closes the query and points it at the current main connection.
    static TzvDataSet& NaConexaoPrincipal(TzvDataSet& query);
};

// Approximate national tax of a value for an NCM: aliqnacional x valor / 100 rounded to 2 decimals by
// ABNT NBR 5891; 0 when the NCM is not in the table. Raises the query's error.
double CalculaValorIBPT(const QString& ncm, double valor);

// One audit row of an authorised operation (operacaoadm), dated now.
void GravaOperacaoADM(const QString& formulario, const QString& tipoOperacao, int codUsuario);
