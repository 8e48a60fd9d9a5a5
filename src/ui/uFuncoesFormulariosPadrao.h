#pragma once
// The per-employee layout of the program's forms (tables configuracaoformulario and
// configuracaoformulariolistas), read and written through the shared queries of DMConexao for the staff
// member of DMConexao.QFuncionarioLogado. A form is known by its object name ("FPrincipal", …).
#include <QString>

class QWidget;

// Opens DMConexao.QConfiguracaoFormulario on the layout row of the logged-in employee and the form named
// `Formulario`. Errors reach the caller.
void AbreConfiguracaoFormulario(const QString& Formulario);

// Saves the layout of `Form` for the logged-in employee: its row (inserted the first time) with the last
// list ordering applied on it. Never raises: a failure is logged ("funcoes", "SalvaConfiguracaoFormulario")
// and shown.
void SalvaConfiguracaoFormulario(QWidget* Form, int CodigoUltimaOrdenacao);
