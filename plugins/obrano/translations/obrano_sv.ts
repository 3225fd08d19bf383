<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsjustering</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisObrano</name>
    <message>
        <source>色条工具</source>
        <translation>Färgskala</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Byt palett</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
    <message>
        <source>可见光</source>
        <translation>Visuell bild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Värmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-i-bild</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusionsbild</translation>
    </message>
</context>
<context>
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>MenuPaletteObrano</name>
    <message>
        <source>彩虹</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Vitvarm</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rödvarm</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Järn</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regnbåge HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Svartvarm</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterm intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterm över</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterm under</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>MenuToolObrano</name>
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
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Ta bort (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Områdesjämförelse</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cirkel (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rektangel (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linje (L)</translation>
    </message>
</context>
</TS>
