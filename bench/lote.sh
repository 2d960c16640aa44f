#!/usr/bin/env bash
# Velocidad del uso por lotes frente a sus objetivos: una memoria de un fichero
# de ejemplo cuesta como mucho 1,3 veces "calculo-tubos --version" (el arranque
# solo) y 200 ficheros en una sola ejecución tardan menos de 0,3 s.
#   bench/lote.sh [carpeta de compilación, build por defecto]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
cmake --build "$dir" --target bench_lote >/dev/null
export QT_QPA_PLATFORM=offscreen
"$dir/bench/bench_lote" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null |
python3 -c '
import json, sys
datos = json.load(sys.stdin)
mediana = {b["run_name"]: b["real_time"] for b in datos["benchmarks"] if b.get("aggregate_name") == "median"}
version, uno, doscientos = mediana["BM_Version"], mediana["BM_InformeUno"], mediana["BM_InformeDoscientos"]
print(f"calculo-tubos --version          {version:7.2f} ms")
print(f"--informe de un fichero          {uno:7.2f} ms  ({uno / version:.2f} veces --version; objetivo <= 1.3)")
print(f"--informe de 200 ficheros        {doscientos:7.2f} ms  (objetivo < 300 ms)")
'
