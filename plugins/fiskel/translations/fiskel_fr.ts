<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Réglage de la fusion</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-résolution</translation>
    </message>
</context>
<context>
    <name>MenuScaleFiskel</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme intervalle</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme au-dessus</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme en dessous</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionnel</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
</context>
</TS>
