<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>色条工具</source>
        <translation>Skala barw</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Zmień paletę</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Wartości temperatury</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Obraz widzialny</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Obraz termiczny</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Obraz fuzji</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>彩虹</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lawa</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Tęcza HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma przedziałowa</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma powyżej</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma poniżej</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ręczna</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcjonalna</translation>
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
        <translation>Usuń (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porównanie obszarów</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Okrąg (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linia (L)</translation>
    </message>
</context>
</TS>
