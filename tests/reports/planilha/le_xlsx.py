#!/usr/bin/env python3
"""Reads a workbook with openpyxl (a reader independent of the writer) and
prints it as JSON for the spreadsheet tests.

  le_xlsx.py <file.xlsx>            every cell: type, format, bold, value
  le_xlsx.py <file.xlsx> <column>   rows, the last row, the exact sum of a column

Numbers are given as Python writes the double back (the shortest text that
reads as the same double), dates as dd/mm/yyyy, blanks as "". Rows end at
their last value, except those from the heading row ("Tipo de linha") on,
which keep the heading's width."""
import datetime
import decimal
import json
import sys

import openpyxl


def texto(valor):
    if valor is None:
        return ""
    if isinstance(valor, (datetime.datetime, datetime.date)):
        return valor.strftime("%d/%m/%Y")
    if isinstance(valor, (int, float)):
        return repr(valor)
    return str(valor)


def tipo(celula):
    if celula.value is None:
        return ""
    if celula.is_date:
        return "d"
    return celula.data_type


def completo(caminho):
    pasta = openpyxl.load_workbook(caminho)
    folha = pasta.worksheets[0]
    linhas, largura = [], None
    for linha in folha.iter_rows():
        celulas = [{"t": tipo(c), "v": texto(c.value), "f": c.number_format, "b": bool(c.font and c.font.b)}
                   for c in linha]
        if celulas and celulas[0]["v"] == "Tipo de linha":
            largura = max(i + 1 for i, c in enumerate(celulas) if c["v"])
        if largura is None:
            while len(celulas) > 1 and not celulas[-1]["v"]:
                celulas.pop()
        else:
            celulas = (celulas + [{"t": "", "v": "", "f": "General", "b": False}] * largura)[:largura]
        linhas.append(celulas)
    return {"folhas": pasta.sheetnames, "congelado": folha.freeze_panes, "filtro": folha.auto_filter.ref,
            "larguras": [folha.column_dimensions[openpyxl.utils.get_column_letter(i + 1)].width
                         for i in range(folha.max_column)],
            "linhas": linhas}


def resumo(caminho, coluna):
    folha = openpyxl.load_workbook(caminho, read_only=True).worksheets[0]
    quantas, soma, ultima = 0, decimal.Decimal(0), []
    for linha in folha.iter_rows(values_only=True):
        quantas += 1
        if isinstance(linha[coluna], (int, float)):
            soma += decimal.Decimal(repr(linha[coluna]))
        ultima = [texto(v) for v in linha]
    return {"linhas": quantas, "soma": str(soma), "ultima": ultima}


if __name__ == "__main__":
    saida = completo(sys.argv[1]) if len(sys.argv) == 2 else resumo(sys.argv[1], int(sys.argv[2]))
    json.dump(saida, sys.stdout, ensure_ascii=False)
