<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_CZ" sourcelanguage="zh_CN">
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>色条工具</source>
        <translation>Barevná škála</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Změnit paletu</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Hodnoty teploty</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Viditelný obraz</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termální obraz</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fúzní obraz</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>彩虹</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Láva</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Duha HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma v intervalu</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma nad</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma pod</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcionální</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Smazat (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porovnání oblastí</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kruh (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Bod (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Čára (L)</translation>
    </message>
</context>
</TS>
