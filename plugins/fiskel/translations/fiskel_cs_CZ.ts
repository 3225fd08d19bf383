<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Nastavení fúze</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozlišení</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisFiskel</name>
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
    <name>MenuCentreFiskel</name>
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
    <name>MenuImageFiskel</name>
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
    <name>MenuPaletteFiskel</name>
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
    <name>MenuScaleFiskel</name>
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
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
</context>
</TS>
