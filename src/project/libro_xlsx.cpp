/*
 * Composes a workbook with libxlsxwriter in a temporary folder, reads the finished file back and
 * passes its bytes to EscribeFicheroEntero. The target path is therefore first used once
 * composition has succeeded. Sheets are filled in order and share one set of cell formats.
 * Failures before the final write return their own text; the result of that write is returned
 * unchanged.
 */
#include "project/libro_xlsx.h"

#include "project/escritura.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>
#include <utility>

std::optional<std::string> EscribeLibroXlsx(const std::string& ruta,
                                            const std::vector<HojaLibro>& hojas)
{
    // El libro se compone en una carpeta temporal y se escribe de una vez.
    const QTemporaryDir carpeta;
    if (!carpeta.isValid())
        return "No se pudo crear una carpeta temporal";
    const std::string temporal = carpeta.filePath("libro.xlsx").toStdString();
    const std::string tmpdir = carpeta.path().toStdString();
    lxw_workbook_options opciones{};
    // The library's own scratch files go to the same folder, which QTemporaryDir deletes on
    // return.
    opciones.tmpdir = const_cast<char*>(tmpdir.c_str());
    lxw_workbook* libro = workbook_new_opt(temporal.c_str(), &opciones);
    if (!libro)
        return "No se pudo crear el fichero";
    std::map<std::pair<std::string, bool>, lxw_format*> formatos;
    const auto formato = [&](const CeldaLibro& c) -> lxw_format* {
        if (!c.formato && !c.negrita)
            return nullptr;
        // A new key inserts a null pointer, filled below through the reference; two bold "0.00"
        // cells thus share one lxw_format, which belongs to the workbook.
        lxw_format*& f = formatos[{c.formato ? c.formato : "", c.negrita}];
        if (!f) {
            f = workbook_add_format(libro);
            if (c.formato)
                format_set_num_format(f, c.formato);
            if (c.negrita)
                format_set_bold(f);
        }
        return f;
    };
    for (const HojaLibro& h : hojas) {
        lxw_worksheet* hoja = workbook_add_worksheet(libro, h.nombre.c_str());
        if (!hoja) {
            workbook_close(libro);
            return "Nombre de hoja no válido: " + h.nombre;
        }
        for (std::size_t i = 0; i < h.anchos.size(); ++i)
            worksheet_set_column(hoja, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                                 h.anchos[i], nullptr);
        // With filasFijas = 1, row 0 stays in place and scrolling starts at row 1.
        if (h.filasFijas > 0)
            worksheet_freeze_panes(hoja, static_cast<lxw_row_t>(h.filasFijas), 0);
        for (std::size_t f = 0; f < h.filas.size(); ++f) {
            for (std::size_t c = 0; c < h.filas[f].size(); ++c) {
                const CeldaLibro& celda = h.filas[f][c];
                const auto fila = static_cast<lxw_row_t>(f);
                const auto columna = static_cast<lxw_col_t>(c);
                // An empty cell (monostate) matches neither branch, so not even its format is
                // written.
                if (const auto* texto = std::get_if<std::string>(&celda.valor))
                    worksheet_write_string(hoja, fila, columna, texto->c_str(), formato(celda));
                else if (const auto* numero = std::get_if<double>(&celda.valor))
                    worksheet_write_number(hoja, fila, columna, *numero, formato(celda));
            }
        }
    }
    // Closing writes the file and frees libro with its formats, even on error, so neither may be
    // used afterwards.
    const lxw_error e = workbook_close(libro);
    if (e != LXW_NO_ERROR)
        return std::string("No se pudo componer el libro: ") + lxw_strerror(e);
    QFile compuesto(QString::fromStdString(temporal));
    if (!compuesto.open(QIODevice::ReadOnly))
        return compuesto.errorString().toStdString();
    const QByteArray bytes = compuesto.readAll();
    return EscribeFicheroEntero(
        ruta, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
