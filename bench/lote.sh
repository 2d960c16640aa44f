#!/usr/bin/env bash
# Velocidad del uso por lotes frente a sus objetivos, en razones medidas en una
# sola ejecución (medianas de 5 repeticiones intercaladas al azar):
#   - --informe de un fichero, frente al ancla (un proceso de C++ que solo lee
#     el mismo fichero, bench/ancla_lectura.cpp): como mucho 2.5 veces;
#   - lo que cuesta cada fichero de más en una ejecución con varios, con
#     --informe y --tabla: como mucho la mitad de lo que costaba (0.20 ms y
#     0.16 ms);
#   - --memoria sin --pdf por fichero, frente a --informe: como mucho 3 veces.
#   bench/lote.sh [carpeta de compilación, build por defecto] [programa anterior]
# Con un programa anterior (otra compilación de calculo-tubos) lo mide igual en
# la misma ejecución y da sus cifras al lado.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
anterior="${2:-}"
cmake --build "$dir" --target bench_lote >/dev/null
export QT_QPA_PLATFORM=offscreen
TUBOS_PROGRAMA_ANTERIOR="$anterior" "$dir/bench/bench_lote" --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
python3 -c '
import json, re, sys
datos = json.load(sys.stdin)
m = {b["run_name"]: b["real_time"] for b in datos["benchmarks"] if b.get("aggregate_name") == "median"}
def marginal(prefijo, orden):
    [(nombre, t)] = [(k, v) for k, v in m.items() if k.startswith(prefijo + "BM_Varios/" + orden + "/")]
    n = int(nombre.rsplit("/", 1)[1])
    return (t - m[prefijo + "BM_Uno/" + orden]) / (n - 1)
ancla = m["BM_Ancla"]
def fila(texto, valor, razon, objetivo):
    print(f"| {texto} | {valor} | {razon} | {objetivo} |")
print("| Medida | Mediana | Razón | Objetivo |")
print("|---|---|---|---|")
fila("ancla: proceso de C++ que lee `zanja.txt`", f"{ancla:.2f} ms", "1", "")
v = m["BM_Version"]
fila("`--version`", f"{v:.2f} ms", f"{v / ancla:.2f} veces el ancla", "")
uno = m["BM_Uno/informe"]
fila("`--informe` de `zanja.txt`", f"{uno:.2f} ms", f"{uno / ancla:.2f} veces el ancla", "como mucho 2.5")
hay_anterior = any(k.startswith("Anterior/") for k in m)
if hay_anterior:
    a = m["Anterior/BM_Uno/informe"]
    fila("`--informe` de `zanja.txt`, programa anterior", f"{a:.2f} ms", f"{a / ancla:.2f} veces el ancla", "")
antes = {"informe": 0.20, "tabla": 0.16}
for orden in ("informe", "tabla"):
    c = marginal("", orden)
    if hay_anterior:
        ca = marginal("Anterior/", orden)
        fila(f"`--{orden}`: cada fichero de más, programa anterior", f"{ca:.3f} ms", f"{ca / antes[orden]:.2f} veces {antes[orden]:.2f} ms", "")
    fila(f"`--{orden}`: cada fichero de más", f"{c:.3f} ms", f"{c / antes[orden]:.2f} veces {antes[orden]:.2f} ms", "como mucho 0.5")
cm, ci = marginal("", "memoria"), marginal("", "informe")
fila("`--memoria` sin `--pdf`: cada fichero de más", f"{cm:.3f} ms", f"{cm / ci:.1f} veces `--informe`", "como mucho 3")
'
