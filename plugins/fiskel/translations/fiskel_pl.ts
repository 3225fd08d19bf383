<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regulacja fuzji</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozdzielczość</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisFiskel</name>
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
    <name>MenuCentreFiskel</name>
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
    <name>MenuImageFiskel</name>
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
    <name>MenuPaletteFiskel</name>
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
    <name>MenuScaleFiskel</name>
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
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
</context>
</TS>
