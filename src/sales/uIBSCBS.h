#pragma once
// The IBS/CBS group of one invoice item as the fiscal library computes it (consumption-tax reform): the
// rates, values, deferrals, returns and reductions of the state IBS, the municipal IBS and the CBS, the
// regular-taxation and government-purchase groups, the monophase group, credit transfer, competence
// adjustment, credit reversal and the presumed credits. Member names follow the invoice layout's tags.
// Every sub-group is a plain member, so a group always has all of them.
#include "persistence/values/zvTipos.h"

#include <QString>

// The IBS/CBS tax situation code of regular taxation; its text is the code with three digits.
enum TCSTIBSCBS : int {
    cstNenhum = -1,
    cst000 = 0,
    cst010 = 10,
    cst011 = 11,
    cst200 = 200,
    cst210 = 210,
    cst220 = 220,
    cst221 = 221,
    cst222 = 222,
    cst400 = 400,
    cst410 = 410,
    cst510 = 510,
    cst550 = 550,
    cst620 = 620,
    cst800 = 800,
    cst810 = 810,
    cst820 = 820,
    cst830 = 830,
};

// "" for cstNenhum, else the three digits ("000", "010", …).
QString CSTIBSCBSToStr(TCSTIBSCBS aCST);

struct TgDif {
    double pDif = 0;
    double vDif = 0;
};
struct TgDevTrib {
    double vDevTrib = 0;
};
struct TgRed {
    double pRedAliq = 0;
    double pAliqEfet = 0;
};
struct TgIBSUF {
    double pIBSUF = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vIBSUF = 0;
};
struct TgIBSMun {
    double pIBSMun = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vIBSMun = 0;
};
struct TgCBS {
    double pCBS = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vCBS = 0;
};
struct TgTribRegular {
    TCSTIBSCBS CSTReg = cstNenhum;
    QString cClassTribReg;
    double pAliqEfetRegIBSUF = 0;
    double vTribRegIBSUF = 0;
    double pAliqEfetRegIBSMun = 0;
    double vTribRegIBSMun = 0;
    double pAliqEfetRegCBS = 0;
    double vTribRegCBS = 0;
};
struct TgTribCompraGov {
    double pAliqIBSUF = 0;
    double vTribIBSUF = 0;
    double pAliqIBSMun = 0;
    double vTribIBSMun = 0;
    double pAliqCBS = 0;
    double vTribCBS = 0;
};
struct TgIBSCBS {
    double vBC = 0;
    TgIBSUF gIBSUF;
    TgIBSMun gIBSMun;
    double vIBS = 0;
    TgCBS gCBS;
    TgTribRegular gTribRegular;
    TgTribCompraGov gTribCompraGov;
};

struct TgMonoPadrao {
    double qBCMono = 0;
    double adRemIBS = 0;
    double adRemCBS = 0;
    double vIBSMono = 0;
    double vCBSMono = 0;
};
struct TgMonoReten {
    double qBCMonoReten = 0;
    double adRemIBSReten = 0;
    double vIBSMonoReten = 0;
    double adRemCBSReten = 0;
    double vCBSMonoReten = 0;
};
struct TgMonoRet {
    double qBCMonoRet = 0;
    double adRemIBSRet = 0;
    double vIBSMonoRet = 0;
    double adRemCBSRet = 0;
    double vCBSMonoRet = 0;
};
struct TgMonoDif {
    double pDifIBS = 0;
    double vIBSMonoDif = 0;
    double pDifCBS = 0;
    double vCBSMonoDif = 0;
};
struct TgIBSCBSMono {
    TgMonoPadrao gMonoPadrao;
    TgMonoReten gMonoReten;
    TgMonoRet gMonoRet;
    TgMonoDif gMonoDif;
    double vTotIBSMonoItem = 0;
    double vTotCBSMonoItem = 0;
};

struct TgTransfCred {
    double vIBS = 0;
    double vCBS = 0;
};
struct TgAjusteCompet {
    TDateTime competApur;
    double vIBS = 0;
    double vCBS = 0;
};
struct TgEstornoCred {
    double vIBSEstCred = 0;
    double vCBSEstCred = 0;
};
struct TgIBSCBSCredPres {
    double pCredPres = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};
struct TgCredPresOper {
    double vBCCredPres = 0;
    int cCredPres = 0;
    TgIBSCBSCredPres gIBSCredPres;
    TgIBSCBSCredPres gCBSCredPres;
};
struct TCredPresIBSZFM {
    TDateTime competApur;
    int tpCredPresIBSZFM = 0;
    double vCredPresIBSZFM = 0;
};

struct TIBSCBS {
    QString CST;
    QString cClassTrib;
    int indDoacao = 0;
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
    TgTransfCred gTransfCred;
    TgAjusteCompet gAjusteCompet;
    TgEstornoCred gEstornoCred;
    TgCredPresOper gCredPresOper;
    TCredPresIBSZFM gCredPresIBSZFM;
};
