/*
 * Turns the text rows of the table into results and moves the same rows to and from CSV and pasted
 * text. Typed rows are wrapped in an in-memory CSV table, so they and opened files go through one
 * reader, LeeTramos. Line numbers tie the steps together: LeeFilasTramos numbers rows from 1, and
 * CalculaTablaTramos subtracts one to put each result or error back on its row. The session table
 * keeps a second copy of its rows, against which unsaved changes are detected.
 */
#include "ui/results/tabla_tramos.h"

#include "engine/tabla_diametros.h"
#include "project/escritura.h"
#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "project/tabla_csv.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <iterator>

TablaTramos& TramosSesion()
{
    // Built on the first call and kept until the program ends; callers get a reference, so their
    // edits are seen by the next caller.
    static TablaTramos t;
    return t;
}

bool TramosSinGuardar(const TablaTramos& t)
{
    // Blank rows are dropped from both sides before comparing, so {A, blank, B} equals {A, B}.
    // Order still counts: {B, A} is a change.
    const auto conTexto = [](const std::vector<FilaTextosTramo>& filas) {
        std::vector<FilaTextosTramo> r;
        std::copy_if(filas.begin(), filas.end(), std::back_inserter(r),
                     [](const FilaTextosTramo& f) { return !FilaVacia(f); });
        return r;
    };
    return conTexto(t.filas) != conTexto(t.guardadas);
}

bool GuardaTramos(TablaTramos& t)
{
    const auto ruta = DialogosVentanas().DialogoGuardarConExtension(FiltroTramos, "csv");
    // Without a chosen path the function returns false with no message and leaves the table
    // untouched.
    if (!ruta)
        return false;
    if (const auto fallo = EscribeFicheroEntero(*ruta, CsvDeFilas(t.filas))) {
        Mensaje("No se pudo guardar " + *ruta + ": " + *fallo, "Error", MensajeOk);
        return false;
    }
    // Updated only after a successful write, so a failed one leaves the rows counted as unsaved.
    // The copy includes blank rows that the file omits, which TramosSinGuardar ignores.
    t.fichero = *ruta;
    t.guardadas = t.filas;
    return true;
}

ContenidoTramos ContenidoDeCalculo(const DatosCalculo& d, const CalculoTablaTramos& c,
                                   const std::string& fichero)
{
    ContenidoTramos t;
    t.resultados = c.calculados;
    t.medicion = c.medicion;
    t.condiciones = CondicionesTablaDiametros(d);
    t.fichero = QFileInfo(QString::fromStdString(fichero)).fileName().toStdString();
    // Flattens the per-row lists in row order; each message already names its row, so nothing is
    // lost by joining them.
    for (const auto& e : c.errores)
        t.errores.insert(t.errores.end(), e.begin(), e.end());
    return t;
}

bool FilaVacia(const FilaTextosTramo& f)
{
    // A row with no cells at all also counts as blank, because all_of is true on an empty range.
    // Only spaces and tabs are ignored.
    return std::all_of(f.begin(), f.end(), [](const std::string& s) {
        return s.find_first_not_of(" \t") == std::string::npos;
    });
}

LecturaTramos LeeFilasTramos(const std::vector<FilaTextosTramo>& filas)
{
    TablaCsv t;
    t.filas.push_back({0, {ColumnasTramo.begin(), ColumnasTramo.end()}});
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (!FilaVacia(filas[i]))
            t.filas.push_back({static_cast<int>(i) + 1, filas[i]});
    return LeeTramos(t);
}

CalculoTablaTramos CalculaTablaTramos(const DatosCalculo& d,
                                      const std::vector<FilaTextosTramo>& filas)
{
    CalculoTablaTramos c;
    // Sized before reading so that blank and unreadable rows keep an empty slot and indexes match
    // the input rows.
    c.resultados.resize(filas.size());
    c.errores.resize(filas.size());
    const LecturaTramos l = LeeFilasTramos(filas);
    for (const ErrorTramo& e : l.errores)
        if (e.linea >= 1 && static_cast<std::size_t>(e.linea) <= filas.size())
            c.errores[static_cast<std::size_t>(e.linea) - 1].push_back(e.Mensaje("Fila"));
    c.calculados = CalculaTramos(d, l.tramos);
    // There is no range check here: it relies on each result keeping the line given by
    // LeeFilasTramos, between 1 and the number of rows.
    for (const ResultadoTramo& r : c.calculados)
        c.resultados[static_cast<std::size_t>(r.tramo.linea) - 1] = r;
    c.medicion = CalculaMedicion(c.calculados);
    // Counts rows, not messages: a row with two bad columns adds one.
    c.filasConError = static_cast<int>(
        std::count_if(c.errores.begin(), c.errores.end(), [](auto& e) { return !e.empty(); }));
    return c;
}

std::vector<FilaTextosTramo> FilasDeCsv(const TablaCsv& t, std::vector<std::string>& errores)
{
    std::vector<FilaTextosTramo> filas;
    const LecturaTramos l = LeeTramos(t);
    for (const ErrorTramo& e : l.errores)
        errores.push_back(e.Mensaje());
    if (t.error || t.filas.empty())
        return filas;
    // Qué columna del fichero da cada columna de la tabla, por su nombre.
    std::vector<int> origen(ColumnasTramo.size(), -1);
    const auto& cabecera = t.filas.front().campos;
    // Names are matched in lower case without spaces or tabs, so " D N" is read as "dn". If a name
    // is repeated, the last column wins; columns not found stay at -1.
    for (std::size_t i = 0; i < cabecera.size(); ++i) {
        std::string n;
        for (const char c : cabecera[i])
            if (c != ' ' && c != '\t')
                n += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        for (std::size_t k = 0; k < ColumnasTramo.size(); ++k)
            if (n == ColumnasTramo[k])
                origen[k] = static_cast<int>(i);
    }
    std::size_t siguiente = 0;
    for (std::size_t n = 1; n < t.filas.size(); ++n) {
        const FilaCsv& f = t.filas[n];
        if (siguiente < l.tramos.size() && l.tramos[siguiente].linea == f.linea) {
            filas.push_back(TextosTramo(l.tramos[siguiente++]));
            continue;
        }
        // Cells whose column is missing from the file, or lies past the end of a short line, stay
        // empty.
        FilaTextosTramo fila(ColumnasTramo.size());
        for (std::size_t k = 0; k < fila.size(); ++k)
            if (origen[k] >= 0 && static_cast<std::size_t>(origen[k]) < f.campos.size())
                fila[k] = f.campos[static_cast<std::size_t>(origen[k])];
        filas.push_back(std::move(fila));
    }
    return filas;
}

Pegado FilasPegadas(const std::string& texto, int columna)
{
    std::vector<std::vector<std::string>> celdas;
    std::size_t desde = 0;
    // A final line break adds no row, since the loop ends when desde reaches the end; a blank line
    // in the middle does give a row.
    while (desde < texto.size()) {
        std::size_t fin = texto.find('\n', desde);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(desde, fin - desde);
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        std::vector<std::string> c;
        std::size_t a = 0;
        // A line with k tabs gives k + 1 cells, so a trailing tab yields a last empty cell.
        for (;;) {
            const std::size_t t = linea.find('\t', a);
            c.push_back(linea.substr(a, t == std::string::npos ? std::string::npos : t - a));
            if (t == std::string::npos)
                break;
            a = t + 1;
        }
        celdas.push_back(std::move(c));
        desde = fin + 1;
    }
    while (!celdas.empty() && celdas.back().size() == 1 && celdas.back().front().empty())
        celdas.pop_back();
    std::vector<int> destino;
    bool cabecera = false;
    if (!celdas.empty()) {
        for (const std::string& nombre : celdas.front()) {
            std::string n;
            for (const char c : nombre)
                if (c != ' ')
                    n += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            const auto p = std::find(ColumnasTramo.begin(), ColumnasTramo.end(), n);
            destino.push_back(
                p == ColumnasTramo.end() ? -1 : static_cast<int>(p - ColumnasTramo.begin()));
            // One recognised name in the first row is enough to treat that row as a header; its
            // other columns keep -1 and are skipped below.
            cabecera = cabecera || p != ColumnasTramo.end();
        }
    }
    Pegado p;
    p.cabecera = cabecera;
    p.desde = cabecera ? 0 : columna;
    p.hasta = static_cast<int>(ColumnasTramo.size());
    if (!cabecera) {
        std::size_t ancho = 0;
        for (const auto& c : celdas)
            ancho = std::max(ancho, c.size());
        // The widest row sets the range: pasting two cells at column 2 gives desde 2 and hasta 4,
        // capped at the number of columns.
        p.hasta = std::min(p.hasta, columna + static_cast<int>(ancho));
    }
    auto& filas = p.filas;
    for (std::size_t i = cabecera ? 1 : 0; i < celdas.size(); ++i) {
        FilaTextosTramo f(ColumnasTramo.size());
        for (std::size_t k = 0; k < celdas[i].size(); ++k) {
            // Cells to the right of the header or past the last column are dropped.
            const int c =
                cabecera ? (k < destino.size() ? destino[k] : -1) : columna + static_cast<int>(k);
            if (c >= 0 && static_cast<std::size_t>(c) < f.size())
                f[static_cast<std::size_t>(c)] = celdas[i][k];
        }
        filas.push_back(std::move(f));
    }
    return p;
}

std::string CsvDeFilas(const std::vector<FilaTextosTramo>& filas)
{
    std::vector<std::vector<std::string>> t = {{ColumnasTramo.begin(), ColumnasTramo.end()}};
    for (const FilaTextosTramo& f : filas)
        if (!FilaVacia(f))
            t.push_back(f);
    return EscribeTablaCsv(t);
}
