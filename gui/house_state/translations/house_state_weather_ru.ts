<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Anzeige</name>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Метеостанция состояния дома». Сначала создайте логические блоки типа «Метеостанция состояния дома», затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Skal. Temp. Max</source>
        <translation>Шкала темп. макс.</translation>
    </message>
    <message>
        <source>Skal. Temp. Min</source>
        <translation>Шкала темп. мин.</translation>
    </message>
    <message>
        <source>Skal. Wind. Max</source>
        <translation>Шкала ветра макс.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Wetterstation</source>
        <translation>Метеостанция</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>kein Regen</source>
        <translation>нет дождя</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit</name>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Bei Klick in-/aktiv</source>
        <translation>Вкл./выкл. по нажатию</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Kein Alarm</source>
        <translation>Нет тревоги</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Метеостанция состояния дома». Сначала создайте логические блоки типа «Метеостанция состояния дома», затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Regenalarm</source>
        <translation>Тревога дождя</translation>
    </message>
    <message>
        <source>Regenalarm Zeit</source>
        <translation>Время тревоги дождя</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Windalarm</source>
        <translation>Тревога ветра</translation>
    </message>
    <message>
        <source>Windalarm Zeit</source>
        <translation>Время тревоги ветра</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen</name>
    <message>
        <source>Aktiv über:</source>
        <translation>Активно выше:</translation>
    </message>
    <message>
        <source>Als def.
laden</source>
        <translation>Загрузить
по умолч.</translation>
    </message>
    <message>
        <source>Als def.
speichern</source>
        <translation>Сохранить
по умолч.</translation>
    </message>
    <message>
        <source>Inaktiv unter:</source>
        <translation>Неактивно ниже:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Keine Default Werte gepeichert.</source>
        <translation>Значения по умолчанию не сохранены.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sicherheit Regen</source>
        <translation>Защита от дождя</translation>
    </message>
    <message>
        <source>Sicherheit Wind</source>
        <translation>Защита от ветра</translation>
    </message>
    <message>
        <source>Sicherheitsalarm aus</source>
        <translation>Тревога безопасности выкл.</translation>
    </message>
    <message>
        <source>Sicherheitsalarm ein</source>
        <translation>Тревога безопасности вкл.</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Задержка:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Настройка автоматики</translation>
    </message>
    <message>
        <source>Einstellen Sicherheit</source>
        <translation>Настройка безопасности</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Безопасность</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Open_Weather</name>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken vom Typ Online Wetter vorhanden. Legen Sie zuerst eine Logik vom Typ Online Wetter an, um sie mit einem Bedienelement zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Онлайн-погода». Сначала создайте логический блок типа «Онлайн-погода», чтобы связать его с элементом управления.</translation>
    </message>
    <message>
        <source>Online Wetter</source>
        <translation>Онлайн-погода</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Open_Weather_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Daten von:</source>
        <translation>Данные от:</translation>
    </message>
    <message>
        <source>Durchschnittliche Bewölkung:</source>
        <translation>Средняя облачность:</translation>
    </message>
    <message>
        <source>Durchschnittliche Luftfeuchte:</source>
        <translation>Средняя влажность:</translation>
    </message>
    <message>
        <source>Wind %1 km/h</source>
        <translation>Ветер %1 км/ч</translation>
    </message>
    <message>
        <source>Wind Maximalwert:</source>
        <translation>Максимум ветра:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
</context>
</TS>
