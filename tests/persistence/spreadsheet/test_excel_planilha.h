#pragma once
// A small .xlsx written with libzip for the spreadsheet tests: text (shared, rich and inline), numbers,
// Booleans, dates and times by number format, blank cells, a missing row and a second sheet that must
// not be read.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

namespace QuorvaneTest::planilha {

using Partes = std::map<std::string, std::string>;

inline void GravaZip(const QString& caminho, const Partes& partes)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    for (const auto& [nome, conteudo] : partes) {
        zip_source_t* s = zip_source_buffer(z, conteudo.data(), conteudo.size(), 0);
        ASSERT_NE(s, nullptr);
        ASSERT_GE(zip_file_add(z, nome.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

inline const char* const Rels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";

// "Produtos" comes first in the workbook although its part is sheet2.xml.
inline std::string Livro(bool sistema1904 = false)
{
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)")
           + (sistema1904 ? R"(<workbookPr date1904="1"/>)" : "<workbookPr/>") + R"(
<sheets><sheet name="Produtos" sheetId="2" r:id="rId2"/><sheet name="Outra" sheetId="1" r:id="rId1"/></sheets></workbook>)";
}

inline const char* const Estilos = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="3"><numFmt numFmtId="164" formatCode="dd/mm/yyyy\ hh:mm"/>
<numFmt numFmtId="165" formatCode="[$R$-416]\ #,##0.00;[Red]\-[$R$-416]\ #,##0.00"/>
<numFmt numFmtId="166" formatCode="[h]:mm"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/></cellXfs>
<dxfs count="1"><dxf><numFmt numFmtId="165" formatCode="dd/mm"/></dxf></dxfs>
</styleSheet>)";

inline const char* const Compartilhados = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="6" uniqueCount="6">
<si><t xml:space="preserve">  código </t></si>
<si><t>Descrição</t></si>
<si><t>Pão de queijo</t></si>
<si><r><t xml:space="preserve">Café </t></r><r><rPr><b/></rPr><t>Expresso</t></r><rPh sb="0" eb="1"><t>カフェ</t></rPh></si>
<si><t>7</t></si>
<si><t>Linha_x000D_quebrada</t></si>
</sst>)";

// Header row, then: a full row, a row with blanks, text where numbers might be and a formula never
// calculated, a missing row 4,
// and a last row with inline text, an early serial date and an elapsed time.
inline const char* const Produtos = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><dimension ref="A1:H5"/><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>preço</t></is></c>
<c r="D1" t="inlineStr"><is><t>Ativo</t></is></c><c r="E1" t="inlineStr"><is><t>Validade</t></is></c>
<c r="F1" t="inlineStr"><is><t>Criado em</t></is></c><c r="G1" t="inlineStr"><is><t>Qtd</t></is></c><c r="H1" t="inlineStr"><is><t>CÓDIGO</t></is></c></row>
<row r="2"><c r="A2"><v>1</v></c><c r="B2" t="s"><v>2</v></c><c r="C2" s="3"><v>12.5</v></c><c r="D2" t="b"><v>1</v></c>
<c r="E2" s="1"><v>45366</v></c><c r="F2" s="2"><v>45366.5</v></c><c r="G2" t="s"><v>4</v></c><c r="H2"><v>99</v></c></row>
<row r="3"><c r="A3"><v>2</v></c><c r="B3" t="s"><v>3</v></c><c r="C3"><f>1+1</f><v></v></c><c r="D3" t="b"><v>0</v></c>
<c r="E3" t="inlineStr"><is><t>15/03/2024</t></is></c><c r="F3" s="2"/><c r="G3" t="str"><f>"a"&amp;"bc"</f><v>abc</v></c></row>
<row r="5"><c r="A5"><v>3.25</v></c><c r="B5" t="s"><v>5</v></c><c r="E5" s="1"><v>59</v></c><c r="F5" s="4"><v>0.75</v></c></row>
</sheetData></worksheet>)";

inline const char* const Outra = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Errada</t></is></c></row></sheetData></worksheet>)";

inline Partes Planilha(const std::string& produtos = Produtos)
{
    return {{"[Content_Types].xml", R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
            {"xl/workbook.xml", Livro()},
            {"xl/_rels/workbook.xml.rels", Rels},
            {"xl/styles.xml", Estilos},
            {"xl/sharedStrings.xml", Compartilhados},
            {"xl/worksheets/sheet1.xml", Outra},
            {"xl/worksheets/sheet2.xml", produtos}};
}

} // namespace QuorvaneTest::planilha
