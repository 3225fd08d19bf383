<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsjustering</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superupplösning</translation>
    </message>
</context>
<context>
    <name>MenuScaleFiskel</name>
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
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rektangel</translation>
    </message>
</context>
</TS>
