#pragma once
// The rules of the tax reform (IBS, CBS and IS) as the fiscal engine keeps them in memory: the rule of a
// tax situation code (CST), the rule of a tax classification code (cClassTrib) and the rates in force
// for a date, state and municipality. Their fields carry the columns of the same names of rt_cst,
// rt_cclasstrib and rt_aliquota (rates in percent). Plain values: an empty record is empty texts, False
// flags and zeros.
#include "persistence/values/zvTipos.h"

#include <QString>

struct TRegraCST {
    QString Cst;
    bool IndIBSCBS = false;
    bool IndRedBC = false;
    bool IndRedAliq = false;
    bool IndTransfCred = false;
    bool IndDif = false;
    bool IndAjusteCompet = false;
    bool IndIBSCBSMono = false;
    bool IndCredPresIBSZFM = false;

    friend bool operator==(const TRegraCST&, const TRegraCST&) = default;
};

struct TRegraClassTrib {
    QString CClassTrib;
    QString Cst;
    Currency PRedIBS;
    Currency PRedCBS;
    bool IndTribRegular = false;
    bool IndCredPresOper = false;
    bool IndEstornoCred = false;
    bool MonofasiaPadrao = false;
    bool MonofasiaRetidaAnt = false;
    bool MonofasiaSujeitaRetencao = false;
    bool IndPercentualDiferencaBioCombustivel = false;
    QString TipoAliquota;
    int Anexo = 0;

    friend bool operator==(const TRegraClassTrib&, const TRegraClassTrib&) = default;
};

struct TAliquotasRT {
    Currency PCBS;     // CBS
    Currency PIBSUF;   // IBS of the state
    Currency PIBSMun;  // IBS of the municipality
    Currency PIS;      // IS

    friend bool operator==(const TAliquotasRT&, const TAliquotasRT&) = default;
};
