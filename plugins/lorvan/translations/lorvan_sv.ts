<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportera till Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportera till PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperaturprofil</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusionsnivå</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsjustering</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superupplösning</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>MenuCentreLorvan</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturvärden</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>MenuImageLorvan</name>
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
    <name>MenuScaleLorvan</name>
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
        <source>比例等温</source>
        <translation>Proportionell</translation>
    </message>
</context>
<context>
    <name>MenuToolLorvan</name>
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
