<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>色条工具</source>
        <translation>Scala colori</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Cambia tavolozza</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valori di temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Immagine visibile</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Immagine termica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Immagine nell'immagine</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Immagine fusa</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>彩虹</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcobaleno HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma intervallo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma sopra</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma sotto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporzionale</translation>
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
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Confronto aree</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cerchio (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linea (L)</translation>
    </message>
</context>
</TS>
