/*
 * Feeds section lists through the whole chain of CSV text, parsed rows, computed pipe classes,
 * per-diameter measurement and CSV or XLSX output, and checks each stage. The reading tests pin
 * exact error messages and line numbers, and require that a bad row does not stop the others from
 * being read. The calculation tests rebuild the expected result from the single-pipe functions,
 * sampling the same fill heights, and require identical values whatever the number of threads. The
 * writing tests send data out and read it back, through the CSV reader or through an external
 * Python script.
 */
#include "engine/altura_valida.h"
#include "engine/ancho_zanja.h"
#include "engine/catalogo.h"
#include "engine/clase.h"
#include "engine/exporta_tramos.h"
#include "engine/lectura_tramos.h"
#include "engine/tramos.h"
#include "project/tabla_csv.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

LecturaTramos Lee(const std::string& csv)
{
    return LeeTramos(LeeTablaCsv(csv));
}

// Los campos de un tramo, para comparar lecturas.
std::string Resumen(const Tramo& t)
{
    // Twenty significant digits make small differences between two readings visible, which the
    // default six would hide. The line number is left out on purpose, since equal sections may sit
    // on different lines. An empty optional prints as -1, so an absent vehicle differs from
    // vehicle 0.
    std::ostringstream s;
    s.precision(20);
    s << t.nombre << '|' << t.longitud << '|' << t.dn << '|' << t.espesor.value_or(-1) << '|'
      << t.hrMin << '|' << t.hrMax << '|' << t.b.value_or(-1) << '|' << t.vehiculo.value_or(-1)
      << '|' << t.fap.value_or(-1);
    return s.str();
}

TEST(LecturaTramos, LosTresSeparadoresYLasDosCodificacionesDanLosMismosTramos)
{
    // The first row leaves thickness, width and bedding factor empty, and the second fills them
    // all, so both the absent and the present case of each optional field are compared across
    // formats.
    const std::string puntoComa =
        "\xEF\xBB\xBFtramo;longitud;dn;espesor;hr_min;hr_max;b;vehiculo;fap\r\n"
        "Pozo 1-2 ñ;45,5;800;;1,2;3,75;;3;\r\n"
        "P2-P3;30;900;95;0,8;2;1,9;0;2,2\r\n";
    // Otro orden, mayúsculas, punto decimal, comillas y sin BOM.
    const std::string coma = "DN,Tramo,HR_MAX,Longitud,hr_min,Espesor,B,Vehículo,FAP\n"
                             "800,\"Pozo 1-2 ñ\",3.75,45.5,1.2,,,3,\n"
                             "900,P2-P3,2,30,0.8,95,1.9,0,2.2\n";
    // Tabulador en Windows-1252 (ñ es 0xF1).
    const std::string tabulador =
        "tramo\tlongitud\tdn\tespesor\thr_min\thr_max\tb\tvehiculo\tfap\r\n"
        "Pozo 1-2 \xF1\t45,5\t800\t\t1,2\t3,75\t\t3\t\r\n"
        "P2-P3\t30\t900\t95\t0.8\t2\t1,9\t0\t2,2\r\n";
    const LecturaTramos a = Lee(puntoComa);
    ASSERT_TRUE(a.errores.empty()) << a.errores.front().Mensaje();
    ASSERT_EQ(a.tramos.size(), 2u);
    EXPECT_EQ(a.tramos[0].nombre, "Pozo 1-2 ñ");
    EXPECT_EQ(a.tramos[1].linea, 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.tramos[0].hrMax), 3.75);
    EXPECT_FALSE(a.tramos[0].espesor);
    // Vehicle 0 is a value that was given, not a missing one: an empty optional would not compare
    // equal to 0.
    EXPECT_EQ(a.tramos[1].vehiculo, 0);
    for (const std::string* otro : {&coma, &tabulador}) {
        const LecturaTramos b = Lee(*otro);
        ASSERT_TRUE(b.errores.empty()) << b.errores.front().Mensaje();
        ASSERT_EQ(b.tramos.size(), a.tramos.size());
        for (std::size_t i = 0; i < a.tramos.size(); ++i)
            EXPECT_EQ(Resumen(b.tramos[i]), Resumen(a.tramos[i]));
    }
    EXPECT_EQ(LeeTablaCsv(tabulador).codificacion, CodificacionCsv::Windows1252);
    EXPECT_EQ(LeeTablaCsv(coma).separador, ',');
}

TEST(LecturaTramos, CadaFilaMalaDaSuMensajeYLasDemasSeLeen)
{
    struct Caso {
        std::string fila;
        std::string mensaje;
    } casos[] = {
        {"T;10;80O;;1;2", "Línea 3, columna dn: «80O» no es un número"},
        {"T;10;0;;1;2", "Línea 3, columna dn: «0» ha de ser mayor que 0"},
        {"T;-5;800;;1;2", "Línea 3, columna longitud: «-5» ha de ser mayor que 0"},
        {"T;;800;;1;2", "Línea 3, columna longitud: falta el valor"},
        {"T;10;800;;3;2", "Línea 3, columna hr_min: hr_min (3) pasa de hr_max (2)"},
        {"T;10;800;;-1;2", "Línea 3, columna hr_min: «-1» es negativa"},
        {"T;10;850;;1;2", "Línea 3, columna espesor: falta el espesor: DN 850 no es del catálogo"},
        {"T;10;800;;1;1.234,5", "Línea 3, columna hr_max: «1.234,5» no es un número"},
        {"T;10;800;;1;2000", "Línea 3, columna hr_max: la altura de relleno pasa de 1000 m"},
        {"T;1e999;800;;1;2", "Línea 3, columna longitud: «1e999» se sale de rango"},
        {"T;10;800;;1;2;5", "Línea 3, columna vehiculo: «5» no es un vehículo (0 a 3)"},
        {"T;10;800;;1;2;;x", "Línea 3: la fila tiene 8 campos y la cabecera 7 (¿una coma decimal "
                             "sin comillas?)"},
    };
    for (const Caso& c : casos) {
        // The header has seven columns, but the good rows carry six fields: a short row is
        // accepted and its missing last field, the vehicle, counts as empty. Only a row with too
        // many fields is an error.
        const LecturaTramos l = Lee("tramo;longitud;dn;espesor;hr_min;hr_max;vehiculo\n"
                                    "A;10;600;;1;2\n" +
                                    c.fila + "\nB;20;1000;;0,5;1\n");
        ASSERT_EQ(l.errores.size(), 1u) << c.fila;
        EXPECT_EQ(l.errores[0].Mensaje(), c.mensaje);
        ASSERT_EQ(l.tramos.size(), 2u) << c.fila;
        EXPECT_EQ(l.tramos[0].nombre, "A");
        EXPECT_EQ(l.tramos[1].nombre, "B");
        EXPECT_EQ(l.tramos[1].linea, 4);
    }
    // Todos los valores malos de una fila, cada uno con su columna.
    const LecturaTramos l = Lee("tramo;longitud;dn;hr_min;hr_max\nT;x;y;1;2\n");
    // Reading a row goes on after its first bad value: both x and y are reported, in column order.
    // TextoSinLinea gives the same message without the line prefix.
    ASSERT_EQ(l.errores.size(), 2u);
    EXPECT_EQ(l.errores[1].TextoSinLinea(), "columna dn: «y» no es un número");
}

TEST(LecturaTramos, CabecerasYCotas)
{
    EXPECT_EQ(Lee("tramo;longitud;hr_min;hr_max\nA;1;1;2\n").errores.at(0).Mensaje(),
              "Línea 1: falta la columna dn");
    EXPECT_EQ(Lee("dn;longitud;hr_min\n600;1;1\n").errores.at(0).Mensaje(),
              "Línea 1: falta la columna hr_max");
    EXPECT_EQ(Lee("dn;longitud;hr_min;hr_max\n600;1;1;2\n\n\"A;1\n;3\n").errores.at(0).Mensaje(),
              "Línea 4: comillas sin cerrar");
    // Cotas y puntos kilométricos: DN 600 (Es 0.075): hr = terreno − solera − 0.675.
    const LecturaTramos l =
        Lee("tramo;pk_inicio;pk_fin;dn;cota_terreno_inicio;cota_terreno_fin;cota_solera_inicio;"
            "cota_solera_fin\n"
            "A;100;145,5;600;105;104;102;100,5\n"
            "B;145,5;190;600;104;103;103,5;101\n");
    // Section A gives 105 − 102 − 0.675 = 2.325 at its start and 104 − 100.5 − 0.675 = 2.825 at
    // its end, and these become hrMin and hrMax. Section B gives 104 − 103.5 − 0.675 = −0.175 at
    // its start, so it is rejected and only A remains.
    ASSERT_EQ(l.tramos.size(), 1u);
    EXPECT_NEAR(static_cast<double>(l.tramos[0].longitud), 45.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(l.tramos[0].hrMin), 2.325, 1e-9);
    EXPECT_NEAR(static_cast<double>(l.tramos[0].hrMax), 2.825, 1e-9);
    ASSERT_EQ(l.errores.size(), 1u);
    EXPECT_EQ(l.errores[0].Mensaje(), "Línea 3, columna cota_solera_inicio: las cotas de inicio "
                                      "dan una altura de relleno negativa (-0.175 m)");
    // Una diferencia de puntos kilométricos que no cabe en un número del registro.
    const LecturaTramos grande =
        Lee("pk_inicio;pk_fin;dn;hr_min;hr_max\n-1e38;1,5e38;600;1;2\n0;10;600;1;2\n");
    // The two ends differ by 2.5e38. Neither end draws an error of its own; only the derived
    // length fails, so the message names the row and no column. The next row is still read.
    ASSERT_EQ(grande.errores.size(), 1u);
    EXPECT_EQ(grande.errores[0].Mensaje(), "Línea 2: los valores de la fila se salen de rango");
    EXPECT_EQ(grande.tramos.size(), 1u);
}

// La clase de cada tramo es la mayor de los cálculos sueltos en sus alturas.
TEST(CalculoTramos, LaClaseEsLaMayorDeLosCalculosSueltosEnLasAlturas)
{
    DatosCalculo zanja = RegistroZanja();
    DatosCalculo terraplen = RegistroZanja();
    terraplen.TipoInstalacion = Terraplen;
    terraplen.TipoApoyo = 1; // clase B: el factor cambia con hr
    terraplen.n = 0.5L;
    const std::vector<Tramo> tramos = {
        {"trafico", 0, 10, 600, {}, 0.2L, 1.6L, {}, {}, {}},
        {"hondo", 0, 20, 1500, {}, 3.0L, 9.5L, {}, {}, {}},
        {"ajeno", 0, 5, 850, 95.0L, 1.0L, 1.0L, 2.5L, 2, 2.8L},
        {"propio", 0, 7, 600, {}, 0.5L, 4.5L, {}, 1, {}},
    };
    // The same four sections run in trench and in embankment. Between them they cover catalogue
    // and given thickness, a range of heights and a single one, and width, vehicle and bedding
    // factor both given and inherited from the record.
    for (const DatosCalculo* d : {&zanja, &terraplen}) {
        const DatosCalculo antes = *d;
        const auto r = CalculaTramos(*d, tramos, 3);
        EXPECT_TRUE(*d == antes);
        for (std::size_t i = 0; i < tramos.size(); ++i) {
            const Tramo& t = tramos[i];
            ASSERT_TRUE(r[i].calculado) << t.nombre << ": " << r[i].avisos.front();
            // Each section starts from a fresh copy of the record, so nothing set for one section
            // carries over to the next.
            DatosCalculo c = *d;
            c.Di = t.dn / 1000.0L;
            // Diameter and thickness come in millimetres and the record works in metres. Without a
            // given thickness the catalogue value applies: DN 600 takes 0.075, so De = 0.6 + 2 ·
            // 0.075 = 0.75.
            c.Es = t.espesor ? *t.espesor / 1000.0L : EspesorMinimo(c.Di);
            c.De = c.Di + 2.0L * c.Es;
            if (t.vehiculo)
                c.TipoTrafico = static_cast<std::uint8_t>(*t.vehiculo);
            // In embankment h1r must follow the new outer diameter (0.5 · 0.75 = 0.375 for DN
            // 600), and a width given in the section is not used. In trench a given width wins;
            // otherwise a new width is proposed only if the diameter differs from the record's,
            // which keeps its own b.
            if (d->TipoInstalacion == Terraplen)
                c.h1r = c.n * c.De;
            else if (t.b)
                c.b = *t.b;
            else if (c.Di != d->Di)
                c.b = AnchoZanjaPropuesto(*d, c.Di, c.De, CimientoDeBase(d->TipoBase));
            long double mayor = -1.0L;
            int clase = 60;
            long double hrMayor = 0.0L;
            // The last argument asks for the hr/De rows of the bedding table. They matter only
            // when the factor is looked up by height, that is, in embankment and without a factor
            // fixed by the section.
            const auto alturas = AlturasMuestreo(t.hrMin, t.hrMax, c.De, c.TipoTrafico != 0,
                                                 d->TipoInstalacion == Terraplen && !t.fap);
            for (const long double h : alturas) {
                c.hr = h;
                long double q = 0.0L;
                CalculaClase(c, c.TipoRelleno, t.fap ? *t.fap : FactorApoyoAltura(c), q);
                const int k = ClaseMinima(q);
                // Class 0 means that no class carries the load, so it must win over every other. A
                // plain maximum would lose it: heights giving 90, 0 and 135 have to end in 0, not
                // 135.
                clase = (k == 0 || clase == 0) ? 0 : std::max(clase, k);
                // The strict comparison keeps the first height that reaches the largest load, so
                // on a tie the shallower one is expected in hrRige.
                if (q > mayor) {
                    mayor = q;
                    hrMayor = c.hr;
                }
            }
            // Comparison is exact, with no tolerance: CalculaTramos has to reach the very same
            // numbers as the single calculations, not merely close ones.
            EXPECT_EQ(r[i].clase, clase) << t.nombre;
            EXPECT_EQ(r[i].carga, mayor) << t.nombre;
            EXPECT_EQ(r[i].hrRige, hrMayor) << t.nombre;
        }
    }
}

TEST(CalculoTramos, AlturasDeMuestreo)
{
    // Extremos, pasos de 0.05 como mucho, las filas de tráfico y 0.3 y 4 dentro.
    const auto h = AlturasMuestreo(0.21L, 4.5L, 0.75L, true, false);
    EXPECT_EQ(h.front(), 0.21L);
    EXPECT_EQ(h.back(), 4.5L);
    // The small margin absorbs rounding in the subtraction of neighbouring heights.
    for (std::size_t i = 1; i < h.size(); ++i)
        EXPECT_LE(h[i] - h[i - 1], PasoMuestreoTramo + 1e-12L);
    for (const long double fila : {0.3L, 0.6L, 1.0L, 1.25L, 3.5L, 4.0L})
        EXPECT_NE(std::find_if(h.begin(), h.end(),
                               [&](long double x) { return std::fabs(x - fila) < 1e-9L; }),
                  h.end())
            << static_cast<double>(fila);
    // When both ends coincide the list holds that height once, not twice.
    EXPECT_EQ(AlturasMuestreo(2, 2, 0.75L, true, false), std::vector<long double>{2});
    // En terraplén con clase de apoyo, las filas hr/De de su tabla (5·De, 15·De).
    const auto t = AlturasMuestreo(3.0L, 12.0L, 0.75L, false, true);
    for (const long double fila : {3.75L, 11.25L})
        EXPECT_NE(std::find_if(t.begin(), t.end(),
                               [&](long double x) { return std::fabs(x - fila) < 1e-12L; }),
                  t.end());
}

TEST(CalculoTramos, ResultadoIgualConCualquierNumeroDeHilosYMedicionQueSumaElTotal)
{
    const DatosCalculo d = RegistroZanja();
    std::vector<Tramo> tramos;
    // Kept in ascending order because the totals further down are compared with this array
    // position by position.
    const long double dns[] = {300, 600, 800, 1200, 2500, 3000};
    // The remainders mix the cases: each diameter gets 20 sections, hrMin runs from 0 to 1.2, and
    // hrMax is never below hrMin. Every thirteenth section, starting with the first, has hrMin 0,
    // which gives ten sections that cannot be calculated.
    for (int i = 0; i < 120; ++i)
        tramos.push_back({"T" + std::to_string(i),
                          0,
                          10.0L + i * 0.37L,
                          dns[i % 6],
                          {},
                          0.1L * (i % 13),
                          0.1L * (i % 13) + 0.05L * (i % 70),
                          {},
                          {},
                          {}});
    const auto uno = CalculaTramos(d, tramos, 1);
    const auto varios = CalculaTramos(d, tramos, 7);
    ASSERT_EQ(uno.size(), tramos.size());
    long double total = 0.0L;
    for (std::size_t i = 0; i < uno.size(); ++i) {
        EXPECT_EQ(uno[i].tramo.nombre, tramos[i].nombre);
        EXPECT_EQ(TextosResultadoTramo(uno[i]), TextosResultadoTramo(varios[i]));
        // The load is also compared as a number, since the formatted texts could round away a
        // difference between thread counts.
        EXPECT_EQ(uno[i].carga, varios[i].carga);
        total += tramos[i].longitud;
    }
    const Medicion m = CalculaMedicion(uno);
    long double suma = 0.0L;
    int cuantos = 0, sinClase = 0;
    for (const LineaMedicion& l : m.lineas) {
        // Sections without a class have lines of their own, so adding up every line must give back
        // the full length and all 120 sections.
        suma += l.longitud;
        cuantos += l.tramos;
        if (l.clase == 0)
            sinClase += l.tramos;
    }
    EXPECT_NEAR(static_cast<double>(suma), static_cast<double>(total), 1e-9);
    EXPECT_NEAR(static_cast<double>(m.total), static_cast<double>(total), 1e-9);
    EXPECT_EQ(cuantos, 120);
    EXPECT_EQ(sinClase, m.sinClase);
    EXPECT_GT(m.sinClase, 0); // hr 0 no tiene cálculo
    // Lines go by ascending diameter and, within each one, by ascending class, with class 0 placed
    // last instead of first.
    EXPECT_TRUE(std::is_sorted(m.lineas.begin(), m.lineas.end(), [](auto& a, auto& b) {
        return a.dn < b.dn || (a.dn == b.dn && a.clase != 0 && (b.clase == 0 || a.clase < b.clase));
    }));
    // Un total por diámetro con la suma de las líneas de ese diámetro, y los
    // totales suman el general.
    ASSERT_EQ(m.totalesDn.size(), 6u);
    long double sumaTotales = 0.0L;
    for (std::size_t k = 0; k < 6; ++k) {
        const TotalDn& t = m.totalesDn[k];
        EXPECT_EQ(t.dn, dns[k]);
        long double longitud = 0.0L;
        int n = 0;
        for (const Tramo& x : tramos)
            if (x.dn == t.dn) {
                longitud += x.longitud;
                ++n;
            }
        EXPECT_NEAR(static_cast<double>(t.longitud), static_cast<double>(longitud), 1e-9);
        EXPECT_EQ(t.tramos, n);
        sumaTotales += t.longitud;
    }
    EXPECT_NEAR(static_cast<double>(sumaTotales), static_cast<double>(total), 1e-9);
}

TEST(EscrituraTramos, MedicionConElTotalDeCadaDiametroDetrasDeSusLineas)
{
    // The figures agree with each other: 10 + 5.5 = 15.5 for DN 300, and 15.5 + 20.25 = 35.75
    // overall. The 6 sections expected in the last row come from adding 3 and 3.
    const Medicion m{{{300, 90, 10, 1}, {300, 0, 5.5L, 2}, {800, 135, 20.25L, 3}},
                     {{300, 15.5L, 3}, {800, 20.25L, 3}},
                     2,
                     35.75L};
    std::vector<std::vector<std::string>> textos;
    std::string marcas;
    for (const FilaMedicion& f : FilasMedicion(m)) {
        textos.push_back(f.textos);
        // One letter per row records its kind: T for a total, S for a line without class, a dot
        // for the rest. The string then checks the order and the flags together.
        marcas += f.total ? 'T' : f.sinClase ? 'S' : '.';
    }
    const std::vector<std::vector<std::string>> esperados = {
        {"300", "C 90", "10", "1"},         {"300", "sin clase", "5,5", "2"},
        {"Total DN 300", "", "15,5", "3"},  {"800", "C 135", "20,25", "3"},
        {"Total DN 800", "", "20,25", "3"}, {"Total", "", "35,75", "6"}};
    EXPECT_EQ(textos, esperados);
    EXPECT_EQ(marcas, ".ST.TT");
}

TEST(CalculoTramos, SinCalculoOSinClaseLlevaSuAviso)
{
    const DatosCalculo d = RegistroZanja();
    // The last two sections differ in where they start: 0.2 lies under the 0.3 m limit for traffic
    // and brings a notice, while exactly 0.3 brings none.
    const auto r = CalculaTramos(d, {{"cero", 0, 1, 600, {}, 0, 1, {}, {}, {}},
                                     {"hondo", 0, 1, 300, {}, 20, 21, {}, {}, 0.3L},
                                     {"somero", 0, 1, 600, {}, 0.2L, 1, {}, 3, {}},
                                     {"enterrado", 0, 1, 600, {}, 0.3L, 1, {}, 3, {}}});
    // El tráfico que no se calcula por debajo de 0.3 m se dice, como en "Calcular".
    ASSERT_TRUE(r[2].calculado);
    ASSERT_EQ(r[2].avisos.size(), 1u);
    EXPECT_NE(r[2].avisos[0].find("no se calcula"), std::string::npos) << r[2].avisos[0];
    EXPECT_TRUE(r[3].avisos.empty());
    // Class 0 covers two outcomes that calculado tells apart. A height that cannot be calculated,
    // here hr 0, leaves the whole section uncalculated even though its range reaches 1 m; a load
    // too high for any class still counts as calculated.
    EXPECT_FALSE(r[0].calculado);
    EXPECT_EQ(r[0].clase, 0);
    EXPECT_EQ(r[0].avisos.back().rfind("hr 0 m: ", 0), 0u);
    EXPECT_TRUE(r[1].calculado);
    EXPECT_EQ(r[1].clase, 0);
    EXPECT_EQ(r[1].avisos.back().rfind("Sin clase: la carga de cálculo pasa de 180 kN/m²", 0), 0u);
}

TEST(EscrituraTramos, CsvParaUnaHojaEnEspanolYDeVueltaLosMismosCampos)
{
    const std::vector<std::vector<std::string>> filas = {
        {"tramo", "longitud"}, {"a;b \"c\"", "1,5"}, {" blanco", "línea\nnueva"}};
    const std::string csv = EscribeTablaCsv(filas);
    // The file starts with the UTF-8 mark, separates with semicolons and ends lines with CRLF.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFtramo;longitud\r\n", 0), 0u);
    const TablaCsv t = LeeTablaCsv(csv);
    ASSERT_FALSE(t.error);
    ASSERT_EQ(t.filas.size(), 3u);
    for (std::size_t i = 0; i < filas.size(); ++i)
        EXPECT_EQ(t.filas[i].campos, filas[i]);
    // The last record contains a line break inside quotes, and its number is the line where it
    // begins. Its leading blank must also come back untouched.
    EXPECT_EQ(t.filas[2].linea, 3);
    // Guardar tramos y volver a leerlos.
    const LecturaTramos l = Lee("tramo;longitud;dn;espesor;hr_min;hr_max;b;vehiculo;fap\n"
                                "P;12,25;850;95;0,75;3;2,1;2;2,5\n");
    ASSERT_EQ(l.tramos.size(), 1u);
    std::vector<std::vector<std::string>> guardadas = {
        {ColumnasTramo.begin(), ColumnasTramo.end()}};
    // The header comes from ColumnasTramo and the values from TextosTramo, so both must keep the
    // same column order or the section would be read back with its fields swapped.
    guardadas.push_back(TextosTramo(l.tramos[0]));
    const LecturaTramos otra = Lee(EscribeTablaCsv(guardadas));
    ASSERT_EQ(otra.tramos.size(), 1u);
    EXPECT_EQ(Resumen(otra.tramos[0]), Resumen(l.tramos[0]));
}

TEST(EscrituraTramos, XlsxConNumerosComoNumeros)
{
    const DatosCalculo d = RegistroZanja();
    const auto r = CalculaTramos(d, {{"A ñ", 0, 45.5L, 800, {}, 1.2L, 3.75L, {}, {}, {}},
                                     {"B", 0, 30, 300, {}, 20, 21, {}, {}, 0.3L}});
    const std::string ruta = testing::TempDir() + "tramos_prueba.xlsx";
    // The writer returns something that tests true on failure, so a false result means the
    // workbook was written.
    ASSERT_FALSE(EscribeLibroXlsx(ruta, LibroTramos(r, CalculaMedicion(r))));
    const std::string script = testing::TempDir() + "lee_xlsx.py";
    // The stream is a temporary destroyed at the end of this statement, which flushes and closes
    // the script before Python opens it.
    std::ofstream(script)
        << "import sys, openpyxl\n"
           "lb = openpyxl.load_workbook(sys.argv[1])\n"
           "for h in lb.worksheets:\n"
           "    print(h.title)\n"
           "    for f in h.iter_rows(values_only=True):\n"
           "        print('|'.join(type(v).__name__ + ':' + str(v) for v in f))\n";
    // The script prints each cell as type:value, so a number stored as text would show up as str.
    // The test needs this interpreter with openpyxl installed.
    FILE* p = popen(("/usr/bin/python3 " + script + " " + ruta).c_str(), "r");
    ASSERT_TRUE(p);
    std::string salida;
    char bloque[4096];
    while (const std::size_t n = std::fread(bloque, 1, sizeof bloque, p))
        salida.append(bloque, n);
    // A Python error gives a nonzero exit status and stops the test here, before any line is
    // examined.
    ASSERT_EQ(pclose(p), 0) << salida;
    std::istringstream lineas(salida);
    std::vector<std::string> l;
    for (std::string s; std::getline(lineas, s);)
        l.push_back(s);
    // Four lines for the first sheet (title, header, two sections) and seven for the second make
    // 11, which also protects the indexing up to l[10].
    ASSERT_GE(l.size(), 11u) << salida;
    EXPECT_EQ(l[0], "Tramos");
    EXPECT_EQ(l[1].rfind("str:Tramo|str:Longitud (m)|str:DN (mm)", 0), 0u);
    // The thickness was left empty in the input, so the 92 is the catalogue value for DN 800, in
    // millimetres.
    EXPECT_EQ(l[2].rfind("str:A ñ|float:45.5|int:800|int:92|float:", 0), 0u) << l[2];
    EXPECT_NE(l[2].find("|int:" + std::to_string(r[0].clase) + "|"), std::string::npos) << l[2];
    EXPECT_NE(l[3].find("|str:sin clase|"), std::string::npos) << l[3];
    EXPECT_EQ(l[4], "Medición");
    EXPECT_EQ(l[5], "str:DN (mm)|str:Clase|str:Longitud (m)|str:Tramos");
    EXPECT_EQ(l[6], "int:300|str:sin clase|int:30|int:1");
    // The class cell of a total row is truly empty, not an empty text: openpyxl gives None for it.
    EXPECT_EQ(l[7], "str:Total DN 300|NoneType:None|int:30|int:1");
    EXPECT_EQ(l[8].rfind("int:800|int:", 0), 0u) << l[8];
    EXPECT_EQ(l[9], "str:Total DN 800|NoneType:None|float:45.5|int:1");
    EXPECT_EQ(l[10], "str:Total|NoneType:None|float:75.5|int:2");
    // Un destino que no se puede escribir no deja nada a medias.
    EXPECT_TRUE(EscribeLibroXlsx("/dev/full", LibroTramos(r, CalculaMedicion(r))));
}

} // namespace
